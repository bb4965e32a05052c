#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "state/defs/economy/RewardPackItemInfo.h"

namespace Velmoran::State {

// A store product (element "purchase", keyed by its store product id).
struct PurchaseInfo {
    std::string Name;
    // The store's kind by its exact name: "Consumable", "NonConsumable" or
    // "Subscription" (attribute "type").
    std::string Type;
    // The list price shown by a store without prices of its own (attribute "price").
    std::string Price;
    // What the buyer receives (child "rewards").
    RewardPackItemInfo RewardPack;

    PurchaseInfo() = default;
    explicit PurchaseInfo(std::string id) : Name(std::move(id)) {}

    PurchaseInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
