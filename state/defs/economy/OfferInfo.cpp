/*
 * Reads a sale offer together with the conditions for showing it. The offer loads its
 * ShowConditions, which in turn load the unlock rule, so each type reads just its own element. The
 * offers that follow are kept as plain ids.
 */
#include "state/defs/economy/OfferInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

namespace {

using Quenzal::State::Common::TimeDelta;

// The default is the integer 0, so the attribute is read as a whole number and then widened for
// FromHours: 24 gives one day, a missing attribute a zero span.
TimeDelta Hours(pugi::xml_node element, const char* name) {
    return TimeDelta::FromHours(static_cast<float>(DefsXml::XmlUtils::GetAttrValue(element, name, 0)));
}

}  // namespace

ShowConditions& ShowConditions::Load(pugi::xml_node element) {
    namespace XmlUtils = DefsXml::XmlUtils;
    // Without this child the rule stays unloaded: its IsDone gives false, its IsDoneOrEmpty true.
    AccesibilityConditions = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "accesibility_conditions");
    IsRegisterShortageGold = XmlUtils::GetAttrValue(element, "is_register_shortage_gold", IsRegisterShortageGold);
    IsRegisterLevelLose = XmlUtils::GetAttrValue(element, "is_register_level_lose", IsRegisterLevelLose);
    MinGoldValue = XmlUtils::GetAttrValue(element, "min_gold_value", MinGoldValue);
    IntervalTimer = Hours(element, "interval_timer");
    Interval2Timer = Hours(element, "interval2_timer");
    return *this;
}

OfferInfo& OfferInfo::Load(pugi::xml_node element) {
    namespace XmlUtils = DefsXml::XmlUtils;
    ProductId = XmlUtils::GetAttrValue(element, "purchase_id", "");
    ShownConditions = DefsXml::LoadChild<ShowConditions>(element, "show_condition");
    DiscountValue = XmlUtils::GetAttrValue(element, "discount_value", DiscountValue);
    NextIdOnBuy = XmlUtils::GetAttrValue(element, "next_on_buy", "");
    NextIdOnFail = XmlUtils::GetAttrValue(element, "next_on_fail", "");
    ActiveTimer = Hours(element, "active_timer");
    return *this;
}

}  // namespace Velmoran::State
