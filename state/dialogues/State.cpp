#include "state/dialogues/State.h"

#include "core/xml/XmlAttributes.h"
#include "core/xml/SavedValues.h"

namespace Velmoran::State::Dialogues {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node) {
    constexpr std::string_view kRecord = "Dialogues.State";
    XmlUtils::ForEachSavedEntry(node, "dialogues", kRecord, [&](const std::string& id, XmlUtils::XmlElement child) {
        DialogueProgress record(id);
        record.State = XmlUtils::ReadSavedEnum(child, "state", record.State, kRecord);
        Progress.Set(id, std::move(record));
    });
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    for (const auto& [id, record] : Progress) {
        XmlUtils::XmlElement child = elem.append_child("dialogues");
        XmlUtils::AddAttrValue(child, "id", id);
        XmlUtils::AddAttrValue(child, "state", record.State);
    }
}

}  // namespace Velmoran::State::Dialogues
