#pragma once
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace Velmoran::State {

// A goal of matching items of one kind, or one of the powerup goal ids
// "goal_powerup", "goal_bomb", "goal_rocket", "goal_bat", "goal_lamp".
struct MatchItemGoalInfo {
    std::string ItemId;  // "item_id"
    int Count = 0;       // "count"

    MatchItemGoalInfo& Load(pugi::xml_node element);
};

// A goal of breaking blockers that count toward this goal id.
struct BreakAnomalyGoalInfo {
    std::string AnomalyId;  // "id"
    int Count = 0;          // "count"

    BreakAnomalyGoalInfo& Load(pugi::xml_node element);
};

// Goal id -> count, in the order the ids were first added (one goal slot each).
using LevelGoalCounts = std::vector<std::pair<std::string, int>>;

// The goals of a whole level or of one sublevel.
struct LevelGoalsInfo {
    std::vector<MatchItemGoalInfo> MatchItems;         // each "match_item"
    std::vector<BreakAnomalyGoalInfo> BreakAnomalies;  // each "break_anomaly"

    LevelGoalsInfo& Load(pugi::xml_node element);
    // Adds every item goal, then every blocker goal, to the count of its id.
    void AddTo(LevelGoalCounts& counts) const;
};

}  // namespace Velmoran::State
