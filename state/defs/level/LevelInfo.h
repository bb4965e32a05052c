#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "state/defs/field/LevelAnomaliesInfo.h"
#include "state/defs/field/StartupItemsInfo.h"
#include "state/defs/level/LevelGoalsInfo.h"
#include "state/defs/level/LevelSettingsInfo.h"
#include "state/defs/level/SublevelInfo.h"

namespace Velmoran::State {

// One level as the definitions give it (element "level").
struct LevelInfo {
    std::string Name;                       // "id"
    std::string LevelSceneId;               // "level_scene_id"
    std::string FieldId;                    // "field_id"
    bool IsRepeatable = true;               // "repeatable": may be offered again once completed
    int DifficultyLevel = 0;                // "difficulty_level": 0 normal, 1 hard, else very hard
    std::string DifficultyScenarioId;       // "difficulty_scenario_id"
    LevelGoalsInfo CommonGoals;             // first "goals"
    std::vector<SublevelInfo> Sublevels;    // each "sublevel"
    std::vector<StartupItemsInfo> StartItems;  // each "startup_items": one drawn per start
    LevelAnomaliesInfo Anomalies;           // first "anomalies"
    LevelSettingsInfo Settings;             // first "level_settings"

    LevelInfo& Load(pugi::xml_node element);
    // The record's type name, as duplicate-id messages show it.
    std::string ToString() const { return "Velmoran.State.LevelInfo"; }
};

}  // namespace Velmoran::State
