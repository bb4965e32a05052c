#pragma once
#include <string>

namespace Engine {

// How a store sells a product: used up when bought, kept for good, or renewed.
enum class ProductType { Consumable, NonConsumable, Subscription };

// What the game asks a store to sell: the product's id, its kind and the
// list price the game's definitions give it (a store of its own prices may
// ignore that).
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string price;
};

// A product as the store offers it, with its localized texts.
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    std::string localizedPrice;
    std::string localizedTitle;
    std::string localizedDescription;
};

}  // namespace Engine
