/*
 * Answers condition queries from plain maps, so that rules can be tested without any game state
 * behind them. Each getter looks its id up through the shared Find and replaces a miss with a
 * fixed state, except for zones, where the miss itself is the answer.
 */
#pragma once
#include <map>
#include <optional>
#include <string>

#include "state/defs/conditions/ConditionStates.h"

namespace Testing {

// Condition states from tables; anything not listed is in its first state
// (tasks CLOSED, zones outside the current map).
struct FakeConditionStates : Velmoran::State::ConditionStates {
    // The tables are public so that a test can fill them and change them between two evaluations
    // of the same rule.
    std::map<std::string, Velmoran::State::LevelState> levels;
    std::map<std::string, Velmoran::State::QuestState> quests;
    std::map<std::string, Velmoran::State::ZoneState> zones;
    std::map<std::string, Velmoran::State::DialogueState> dialogues;
    std::map<std::string, Velmoran::State::Task::TaskState> tasks;

    Velmoran::State::LevelState GetLevelState(const std::string& id) const override {
        return Find(levels, id).value_or(Velmoran::State::LevelState::DISABLED);
    }
    Velmoran::State::QuestState GetQuestState(const std::string& id) const override {
        return Find(quests, id).value_or(Velmoran::State::QuestState::DISABLED);
    }
    std::optional<Velmoran::State::ZoneState> TryGetZoneState(const std::string& id) const override {
        // The empty optional is passed on, because "no state" must match no condition, not even
        // one asking for DISABLED.
        return Find(zones, id);
    }
    Velmoran::State::DialogueState GetDialogueState(const std::string& id) const override {
        return Find(dialogues, id).value_or(Velmoran::State::DialogueState::NOT_SHOWN);
    }
    Velmoran::State::Task::TaskState GetTaskState(const std::string& id) const override {
        return Find(tasks, id).value_or(Velmoran::State::Task::TaskState::CLOSED);
    }

private:
    template <class V>
    static std::optional<V> Find(const std::map<std::string, V>& table, const std::string& id) {
        const auto it = table.find(id);
        // The explicit optional gives both branches a common type. The value is copied, so a
        // result stays valid when the table changes.
        return it == table.end() ? std::nullopt : std::optional<V>(it->second);
    }
};

}  // namespace Testing
