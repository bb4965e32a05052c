#pragma once
#include <string>

#include <pugixml.hpp>

#include "common/TimeDelta.h"
#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// One A/B variant of the unlimited-lives offer (element "unlimited_lives_offer").
struct UnlimitedLivesInfo {
    std::string PurchaseId;  // "purchase_id": the product, a pack of unlimited lives
    // "force_show_interval" / "time" (ms): after the offer was closed, the
    // pause before it opens by itself again.
    Quenzal::State::Common::TimeDelta ForceShowInterval = Quenzal::State::Common::TimeDelta::FromHours(1);
    // "offer_duration_interval" / "time" (ms): how long the map button keeps it.
    Quenzal::State::Common::TimeDelta OfferDurationInterval = Quenzal::State::Common::TimeDelta::FromHours(1);
    AccesibilityConditionInfo ShowCondition;  // first "show_condition"

    // The shared record used when no variant is defined.
    static const UnlimitedLivesInfo Empty;

    UnlimitedLivesInfo& Load(pugi::xml_node element);
    static UnlimitedLivesInfo FromNode(pugi::xml_node element) { return UnlimitedLivesInfo{}.Load(element); }
};

}  // namespace Velmoran::State
