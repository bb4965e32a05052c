#pragma once
#include <pugixml.hpp>

#include "common/TimeDelta.h"
#include "state/defs/DefsDict.h"
#include "state/defs/conditions/AccesibilityConditionInfo.h"
#include "state/defs/economy/OfferElement.h"
#include "state/defs/economy/RewardPackItemInfo.h"

namespace Velmoran::State {

// The triple offer (element "tripple_offer"): its cards, the main reward of
// a full set, how long a cycle runs and how long after a close it returns.
struct TrippleOfferInfo {
    // Child "force_show_interval" (attribute "time", milliseconds).
    Quenzal::State::Common::TimeDelta ForceShowInterval = Quenzal::State::Common::TimeDelta::FromHours(1);
    // Child "duration_interval".
    Quenzal::State::Common::TimeDelta OfferDurationInterval = Quenzal::State::Common::TimeDelta::FromHours(1);
    AccesibilityConditionInfo ShowCondition;  // first "show_condition"
    AccesibilityConditionInfo ShowForceCondition;  // first "show_force_condition"
    DefsDict<OfferElement> OfferElements;  // "element" children by "id", in document order
    RewardPackItemInfo MainRewards;        // the child "main_reward", required with the element

    TrippleOfferInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
