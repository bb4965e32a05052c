/*
 * Reads the activation rule, starting tier and tier list from one element, with the current
 * starting tier as the fallback.
 */
#include "state/defs/economy/WinStreakInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

WinStreakInfo& WinStreakInfo::Load(pugi::xml_node element) {
    ActivateCondition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "activate_condition");
    StartupTier = DefsXml::XmlUtils::GetAttrValue(element, "startup_tier", StartupTier);
    // Document order gives the tier number: the second "tier" is Tiers[1], tier 2.
    Tiers = DefsXml::LoadList<WinStreakTierInfo>(element, "tier");
    return *this;
}

}  // namespace Velmoran::State
