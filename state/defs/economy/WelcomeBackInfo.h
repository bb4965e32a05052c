#pragma once
#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// The welcome-back gift (element "welcome_back" of "common"); its rule is checked with IsDoneOrEmpty.
struct WelcomeBackInfo {
    AccesibilityConditionInfo Condition;  // first "condition"

    WelcomeBackInfo& Load(pugi::xml_node element);
    static WelcomeBackInfo FromNode(pugi::xml_node element) { return WelcomeBackInfo{}.Load(element); }
};

}  // namespace Velmoran::State
