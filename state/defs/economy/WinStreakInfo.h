#pragma once
#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// The win streak (element "win_streak" of "common").
struct WinStreakInfo {
    AccesibilityConditionInfo ActivateCondition;  // first "activate_condition"

    WinStreakInfo& Load(pugi::xml_node element);
    static WinStreakInfo FromNode(pugi::xml_node element) { return WinStreakInfo{}.Load(element); }
};

}  // namespace Velmoran::State
