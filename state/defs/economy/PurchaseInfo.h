#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

namespace Velmoran::State {

// A store product (element "purchase", keyed by its store product id).
struct PurchaseInfo {
    std::string Name;

    PurchaseInfo() = default;
    explicit PurchaseInfo(std::string id) : Name(std::move(id)) {}

    PurchaseInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
