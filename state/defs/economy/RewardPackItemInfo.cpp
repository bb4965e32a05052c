/*
 * Fills a pack from its reward children in document order and leaves Name alone.
 */
#include "state/defs/economy/RewardPackItemInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

RewardPackItemInfo& RewardPackItemInfo::Load(pugi::xml_node element) {
    Rewards = DefsXml::LoadList<SingleRewardItemInfo>(element, "reward");
    return *this;
}

}  // namespace Velmoran::State
