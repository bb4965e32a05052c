#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "state/defs/economy/RewardPackItemInfo.h"

namespace Velmoran::State {

// One card of the triple offer (element "element" of "tripple_offer"): free,
// or sold as the product `PurchaseId`.
struct OfferElement {
    std::string Id;
    bool IsFree = false;     // "is_free"
    std::string OldPrice;    // "old_price": the crossed-out price text
    std::string PurchaseId;  // "purchase_id"
    RewardPackItemInfo Rewards;  // the required child "rewards"

    OfferElement() = default;
    explicit OfferElement(std::string id) : Id(std::move(id)) {}

    OfferElement& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
