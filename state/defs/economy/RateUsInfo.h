#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/TimeDelta.h"
#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// A moment at which the rate-us prompt may come.
struct RateUsPlacementInfo {
    std::string Id;                       // "id"
    AccesibilityConditionInfo Condition;  // first "condition"

    RateUsPlacementInfo& Load(pugi::xml_node element);
};

// The rate-us prompt (element "rate_us").
struct RateUsInfo {
    std::vector<RateUsPlacementInfo> Placements;  // each "placement"
    // "time" of "min_time_between_popups"; zero (no prompt ever) without it
    Quenzal::State::Common::TimeDelta MinTimeBetweenPopups;

    RateUsInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
