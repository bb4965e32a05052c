#pragma once
#include <vector>

#include <pugixml.hpp>

#include "state/defs/conditions/Condition.h"
#include "state/defs/conditions/ConditionStates.h"

namespace Velmoran::State {

// An unlock rule over level, quest, zone, dialogue and task states. A rule
// whose element was absent from the document was never loaded: it is never
// done, though IsDoneOrEmpty lets it pass. A loaded rule is done when every
// NECESSITY condition holds and, if it has any condition at all, at least one
// SUFFICIENCY condition holds, so a rule of NECESSITY conditions alone is
// never done.
struct AccesibilityConditionInfo {
    std::vector<Condition<LevelState>> LevelConditions;
    std::vector<Condition<QuestState>> QuestConditions;
    std::vector<Condition<ZoneState>> ZonesConditions;
    std::vector<Condition<DialogueState>> DialogueConditions;
    std::vector<Condition<Task::TaskState>> TaskConditions;

    // Every "level_condition", "quest_condition", "zone_condition",
    // "dialogue_condition" and "task_condition" child, each list in document order.
    AccesibilityConditionInfo& Load(pugi::xml_node element);

    // True only for a rule that was never loaded.
    bool IsEmpty() const { return !loaded_; }
    // Never loaded, or loaded without any condition.
    bool HasNoConditions() const;

    bool IsDone(const ConditionStates& states) const;
    bool IsDoneOrEmpty(const ConditionStates& states) const;

private:
    bool loaded_ = false;
};

}  // namespace Velmoran::State
