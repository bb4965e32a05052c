/*
 * Converts the dialogue records to and from their save elements. Load checks each saved id against
 * the definitions before making a record, and Save writes the records back in the dictionary's
 * order.
 */
#include "state/dialogues/State.h"

#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::Dialogues {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node, const DefsDict<DialogueInfo>& defined) {
    constexpr std::string_view kRecord = "Dialogues.State";
    XmlUtils::ForEachSavedEntry(node, "dialogues", kRecord, [&](const std::string& id, XmlUtils::XmlElement child) {
        // Called only for its failure on an unknown id, which drops the entry before a record is
        // made for it.
        DefinitionOf(defined.Find(id));
        DialogueProgress record(id);
        // Every record is made with its state: one without has lost it.
        if (child.attribute("state"))
            record.State = XmlUtils::ReadSavedEnum(child, "state", record.State, kRecord);
        else
            XmlUtils::SavedValuesDetail::Report(child, "state", "", "missing", "NOT_SHOWN", kRecord);
        Progress.Set(id, std::move(record));
    });
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    for (const auto& [id, record] : Progress) {
        // The child carries the same name as the section, and Load looks entries up by that name.
        XmlUtils::XmlElement child = elem.append_child("dialogues");
        XmlUtils::AddAttrValue(child, "id", id);
        XmlUtils::AddAttrValue(child, "state", record.State);
    }
}

}  // namespace Velmoran::State::Dialogues
