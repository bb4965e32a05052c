/*
 * Turns the customization records into XML children and back, keyed by task id. Loading checks
 * each entry against the defined tasks and fills a new record from its attributes; saving walks
 * the dictionary in its own order.
 */
#include "state/customization/State.h"

#include <climits>

#include "state/SavedAttr.h"
#include "core/xml/XmlAttributes.h"

namespace Velmoran::State::QuestCustomization {

namespace XmlUtils = Quenzal::Utils::XmlUtils;

QuestCustomizationState& QuestCustomizationState::Load(XmlUtils::XmlElement node,
                                                       const DefsDict<TaskInfo>& defined) {
    constexpr std::string_view kRecord = "QuestCustomization.CustomizationState";
    XmlUtils::ForEachSavedEntry(node, "customization_progress", kRecord,
                                [&](const std::string& id, XmlUtils::XmlElement child) {
                                    // The result is not used: the call is there so that an entry
                                    // whose task is no longer defined is dropped before a record
                                    // is made for it.
                                    DefinitionOf(defined.Find(id));
                                    CustomizationState record(id);
                                    record.InProgress = XmlUtils::ReadSavedBool(child, "in_progress", false, kRecord);
                                    // -1 is both the default and the lowest value of the range,
                                    // the same as in a new record without a look.
                                    record.SelectedViewIndex =
                                        XmlUtils::ReadSavedInt(child, "view_index", -1, {-1, INT_MAX}, kRecord);
                                    QuestStatesDict.Set(id, std::move(record));
                                });
    return *this;
}

void QuestCustomizationState::Save(XmlUtils::XmlElement elem) const {
    for (const auto& [id, record] : QuestStatesDict) {
        XmlUtils::XmlElement child = elem.append_child("customization_progress");
        XmlUtils::AddAttrValue(child, "id", id);
        XmlUtils::AddAttrValue(child, "in_progress", record.InProgress);
        XmlUtils::AddAttrValue(child, "view_index", record.SelectedViewIndex);
    }
}

}  // namespace Velmoran::State::QuestCustomization
