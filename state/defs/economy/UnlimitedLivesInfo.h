#pragma once
#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// One A/B variant of the unlimited-lives offer (element "unlimited_lives_offer").
struct UnlimitedLivesInfo {
    AccesibilityConditionInfo ShowCondition;  // first "show_condition"

    // The shared record used when no variant is defined.
    static const UnlimitedLivesInfo Empty;

    UnlimitedLivesInfo& Load(pugi::xml_node element);
    static UnlimitedLivesInfo FromNode(pugi::xml_node element) { return UnlimitedLivesInfo{}.Load(element); }
};

}  // namespace Velmoran::State
