/*
 * Fills the triple offer from the children of its element, passing the current durations as
 * fallbacks and building the cards from their ids.
 */
#include "state/defs/economy/TrippleOfferInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

TrippleOfferInfo& TrippleOfferInfo::Load(pugi::xml_node element) {
    ForceShowInterval = DefsXml::LoadChild(element, "force_show_interval", ForceShowInterval);
    OfferDurationInterval = DefsXml::LoadChild(element, "duration_interval", OfferDurationInterval);
    ShowCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_condition");
    ShowForceCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "show_force_condition");
    OfferElements = DefsXml::LoadDict<OfferElement>(element, "element",
                                                    [](const std::string& id, int) { return OfferElement(id); });
    // An absent main_reward gives a null node and ends the load with XmlError. The check comes
    // last, so the fields above are already overwritten by then and a caller that catches cannot
    // count on the old record.
    const pugi::xml_node mainReward = DefsXml::XmlUtils::SelectSingleNode(element, "main_reward");
    if (!mainReward) throw DefsXml::XmlError("Defs. The triple offer has no main_reward");
    MainRewards.Load(mainReward);
    return *this;
}

}  // namespace Velmoran::State
