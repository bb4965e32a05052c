#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "common/TimeDelta.h"
#include "state/defs/conditions/AccesibilityConditionInfo.h"

namespace Velmoran::State {

// When a sale offer may be shown (element "show_condition" of an offer).
struct ShowConditions {
    AccesibilityConditionInfo AccesibilityConditions;  // first "accesibility_conditions"
    bool IsRegisterShortageGold = false;               // "is_register_shortage_gold"
    bool IsRegisterLevelLose = false;                  // "is_register_level_lose"
    int MinGoldValue = 0;                              // "min_gold_value"
    Quenzal::State::Common::TimeDelta IntervalTimer;   // "interval_timer", whole hours
    Quenzal::State::Common::TimeDelta Interval2Timer;  // "interval2_timer", whole hours

    ShowConditions& Load(pugi::xml_node element);
};

// A timed sale offer (element "offer" of "offers"): a discounted product
// and the offers that follow it, once bought or once run out unbought.
struct OfferInfo {
    // The first offer of the chain.
    static constexpr const char* kFirstId = "special_offer_01";

    std::string Id;
    std::string ProductId;           // "purchase_id"
    ShowConditions ShownConditions;  // first "show_condition"
    int DiscountValue = 0;           // "discount_value", in percent
    std::string NextIdOnBuy;         // "next_on_buy"
    std::string NextIdOnFail;        // "next_on_fail"
    Quenzal::State::Common::TimeDelta ActiveTimer;  // "active_timer", whole hours

    OfferInfo() = default;
    explicit OfferInfo(std::string id) : Id(std::move(id)) {}

    OfferInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
