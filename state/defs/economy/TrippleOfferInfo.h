#pragma once
#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// The triple offer (element "tripple_offer").
struct TrippleOfferInfo {
    AccesibilityConditionInfo ShowCondition;  // first "show_condition"
    AccesibilityConditionInfo ShowForceCondition;  // first "show_force_condition"

    TrippleOfferInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
