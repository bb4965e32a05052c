#pragma once
#include <pugixml.hpp>

#include "common/TimeDelta.h"
#include "state/defs/conditions/AccesibilityConditionInfo.h"
#include "state/defs/economy/RewardPackItemInfo.h"

namespace Velmoran::State {

// The welcome-back gift (element "welcome_back" of "common"); its rule is checked with IsDoneOrEmpty.
struct WelcomeBackInfo {
    // "time": the time away that earns the gift; zero (never) without it
    Quenzal::State::Common::TimeDelta Interval;
    RewardPackItemInfo RewardPack;        // first "reward_pack"; empty without one
    AccesibilityConditionInfo Condition;  // first "condition"

    WelcomeBackInfo& Load(pugi::xml_node element);
    static WelcomeBackInfo FromNode(pugi::xml_node element) { return WelcomeBackInfo{}.Load(element); }
};

}  // namespace Velmoran::State
