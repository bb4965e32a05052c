#pragma once
#include <vector>

#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"
#include "state/defs/economy/WinStreakTierInfo.h"

namespace Velmoran::State {

// The win streak (element "win_streak" of "common").
struct WinStreakInfo {
    AccesibilityConditionInfo ActivateCondition;  // first "activate_condition"
    int StartupTier = 0;                          // "startup_tier": the tier the activating win sets
    std::vector<WinStreakTierInfo> Tiers;         // each "tier", the first being tier 1

    WinStreakInfo& Load(pugi::xml_node element);
    static WinStreakInfo FromNode(pugi::xml_node element) { return WinStreakInfo{}.Load(element); }
};

}  // namespace Velmoran::State
