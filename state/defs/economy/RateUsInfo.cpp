/*
 * Reads the moments for the rate-us prompt and the pause between prompts; each placement carries
 * its own unlock rule.
 */
#include "state/defs/economy/RateUsInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

RateUsPlacementInfo& RateUsPlacementInfo::Load(pugi::xml_node element) {
    Id = DefsXml::XmlUtils::GetAttrValue(element, "id", "");
    // Without a condition child the rule stays unloaded, and its IsDone gives false.
    Condition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "condition");
    return *this;
}

RateUsInfo& RateUsInfo::Load(pugi::xml_node element) {
    Placements = DefsXml::LoadList<RateUsPlacementInfo>(element, "placement");
    MinTimeBetweenPopups = DefsXml::LoadChild<Quenzal::State::Common::TimeDelta>(element, "min_time_between_popups");
    return *this;
}

}  // namespace Velmoran::State
