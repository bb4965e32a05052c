#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "state/defs/economy/RewardPackItemInfo.h"

namespace Velmoran::State {

// The daily offer (element "daily_offer"): one product whose pack rotates
// through the list from purchase to purchase.
struct DailyOfferDefs {
    std::string PurchaseId;                  // "purchase_id"
    std::vector<RewardPackItemInfo> Rewards;  // the "rewards" of the child "rewards_packs", in order

    DailyOfferDefs& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
