#pragma once
#include <string>

#include <pugixml.hpp>

#include "state/defs/DefsDict.h"
#include "state/defs/level/DifficultyCurveInfo.h"
#include "state/defs/level/DifficultyScenarioInfo.h"

namespace Velmoran::State {

// The catalogue of difficulty curves and scenarios of the common definitions.
struct DifficultyAdjustmentInfo {
    DefsDict<DifficultyCurveInfo> Curves;        // each "curve", by its required "id"
    DefsDict<DifficultyScenarioInfo> Scenarios;  // each "scenario", by its required "id"
    std::string DefaultScenarioId;               // "default_scenario_id"

    DifficultyAdjustmentInfo& Load(pugi::xml_node element);
    static DifficultyAdjustmentInfo FromNode(pugi::xml_node element) { return DifficultyAdjustmentInfo{}.Load(element); }
};

}  // namespace Velmoran::State
