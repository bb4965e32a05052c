#pragma once
#include <optional>
#include <string>

#include "state/defs/level/LevelState.h"
#include "state/defs/map/QuestState.h"
#include "state/defs/map/ZoneState.h"
#include "state/defs/story/DialogueState.h"
#include "state/defs/story/TaskState.h"

namespace Velmoran::State {

// The live states an unlock rule is checked against. The progress
// controller answers from the level, map, dialogue and task controllers;
// tests answer from tables.
class ConditionStates {
public:
    virtual ~ConditionStates() = default;
    virtual LevelState GetLevelState(const std::string& levelId) const = 0;
    virtual QuestState GetQuestState(const std::string& questId) const = 0;
    // Zones of the current map only; none for any other zone.
    virtual std::optional<ZoneState> TryGetZoneState(const std::string& zoneId) const = 0;
    virtual DialogueState GetDialogueState(const std::string& dialogueId) const = 0;
    // CLOSED for a task without a record.
    virtual Task::TaskState GetTaskState(const std::string& taskId) const = 0;
};

}  // namespace Velmoran::State
