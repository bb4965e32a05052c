#pragma once
#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// The gate of the daily reward (element "daily_rewards"); without
// "show_condition" there is no daily bonus.
struct DailyRewardsInfo {
    AccesibilityConditionInfo ShowCondition;  // first "show_condition"

    DailyRewardsInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
