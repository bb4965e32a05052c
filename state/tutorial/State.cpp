/*
 * Stores the funnel position and one finished flag per recorded tutorial. Load checks each entry
 * against the definitions before keeping it, while Save writes every record, including those of
 * tutorials that are not finished.
 */
#include "state/tutorial/State.h"

#include <climits>
#include <string>

#include "core/xml/SavedValues.h"
#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"

namespace Velmoran::State::Tutorial {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

State& State::Load(XmlUtils::XmlElement node, const DefsDict<TutorialInfo>& defined) {
    constexpr std::string_view kRecord = "Tutorial.State";
    AnaliticsId = XmlUtils::ReadSavedInt(node, "analitics_id", -1, {-1, INT_MAX}, kRecord);
    XmlUtils::ForEachSavedEntry(node, "tutorial", kRecord, [&](const std::string& id, XmlUtils::XmlElement child) {
        // Called for its check alone, and ahead of Set, so an id without a definition leaves no
        // record behind.
        DefinitionOf(defined.Find(id));
        Tutorials.Set(id, TutorialState{XmlUtils::ReadSavedBool(child, "value", false, kRecord)});
    });
    return *this;
}

void State::Save(XmlUtils::XmlElement elem) const {
    XmlUtils::AddAttrValue(elem, "analitics_id", AnaliticsId);
    for (const auto& [id, record] : Tutorials) {
        XmlUtils::XmlElement child = elem.append_child("tutorial");
        XmlUtils::AddAttrValue(child, "id", id);
        XmlUtils::AddAttrValue(child, "value", record.IsFinished);
    }
}

}  // namespace Velmoran::State::Tutorial
