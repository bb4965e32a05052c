#pragma once
#include <limits>
#include <vector>

#include <pugixml.hpp>

#include "state/defs/level/DifficultyScenarioInfo.h"
#include "state/defs/level/ItemSpawnInfo.h"
#include "state/defs/level/LevelHintsInfo.h"

namespace Velmoran::State {

// Moves, panels, hints, spawn tables and custom difficulty of a level. A new
// record holds what a level without "level_settings" gets (0 moves, every
// flag off); a present element starts from other defaults (see Load).
struct LevelSettingsInfo {
    // The moves count that means "unlimited".
    static constexpr int UnlimitedMoves = std::numeric_limits<int>::min();

    int MovesCount = 0;                  // "moves_count", UnlimitedMoves when the attribute is absent
    bool ShowStartupGoalsPanel = false;  // "show_startup_goals_panel", default true
    bool ShowGoalsPanelTitle = false;    // "show_goals_panel_title", default false
    bool ActivePowerUps = false;         // "active_power_ups", default true
    bool ShowAllSublevels = false;       // "show_all_sublevels", default true
    LevelHintsInfo Hints;                // first "hints"
    DifficultyScenarioInfo CustomDifficultyScenario;  // first "custom_difficulty_scenario"
    std::vector<ItemSpawnInfo> FieldItems;            // "field_items" / each "match_item"
    std::vector<ItemAnomalySpawnInfo> ItemAnomalies;  // "field_items" / each "item_anomaly"

    LevelSettingsInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
