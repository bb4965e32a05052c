/*
 * Reads the welcome-back interval, reward and rule from one element.
 */
#include "state/defs/economy/WelcomeBackInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

WelcomeBackInfo& WelcomeBackInfo::Load(pugi::xml_node element) {
    // Falls back to Zero, not to the current value, so loading again without "time" turns off an
    // interval set earlier.
    Interval = DefsXml::XmlUtils::GetAttrValue(element, "time", Quenzal::State::Common::TimeDelta::Zero);
    RewardPack = DefsXml::LoadChild<RewardPackItemInfo>(element, "reward_pack");
    Condition = DefsXml::LoadChild<AccesibilityConditionInfo>(element, "condition");
    return *this;
}

}  // namespace Velmoran::State
