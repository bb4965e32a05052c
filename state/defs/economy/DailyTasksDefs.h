#pragma once
#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// The daily task chains (element "daily_tasks").
struct DailyTasksDefs {
    AccesibilityConditionInfo ShowCondition;  // first "show_condition"

    DailyTasksDefs& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
