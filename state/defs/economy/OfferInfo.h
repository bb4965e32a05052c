#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// When a sale offer may be shown (element "show_condition" of an offer).
struct ShowConditions {
    AccesibilityConditionInfo AccesibilityConditions;  // first "accesibility_conditions"

    ShowConditions& Load(pugi::xml_node element);
};

// A timed sale offer (element "offer" of "offers").
struct OfferInfo {
    std::string Id;
    ShowConditions ShownConditions;  // first "show_condition"

    OfferInfo() = default;
    explicit OfferInfo(std::string id) : Id(std::move(id)) {}

    OfferInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
