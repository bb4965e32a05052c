#pragma once
#include <string>
#include <utility>

#include "common/OrderedDict.h"
#include "core/xml/XmlRecords.h"
#include "state/defs/DefsDict.h"
#include "state/defs/story/TaskInfo.h"

namespace Velmoran::State::QuestCustomization {

// One task's chosen look, and whether its choice window is open.
struct CustomizationState {
    std::string Id;
    bool InProgress = false;     // "in_progress"
    int SelectedViewIndex = -1;  // "view_index"

    CustomizationState() = default;
    explicit CustomizationState(std::string id) : Id(std::move(id)) {}
};

// The element "quest_customization_controller": one child
// "customization_progress" per task, in the order the records were made.
struct QuestCustomizationState {
    OrderedDict<CustomizationState> QuestStatesDict;

    // An entry without an id or of a task `defined` does not hold is dropped,
    // logged; missing values take their defaults.
    QuestCustomizationState& Load(Quenzal::Utils::XmlUtils::XmlElement node, const DefsDict<TaskInfo>& defined);
    void Save(Quenzal::Utils::XmlUtils::XmlElement elem) const;
};

}  // namespace Velmoran::State::QuestCustomization
