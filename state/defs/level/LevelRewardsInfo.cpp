/*
 * Reads the two reward lists of a level. The position in a list stands for the difficulty, so the
 * elements must be kept in that order.
 */
#include "state/defs/level/LevelRewardsInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

LevelRewardsInfo& LevelRewardsInfo::Load(pugi::xml_node element) {
    CompleteRewards = DefsXml::LoadList<Common::PriceInfo>(element, "complete_reward");
    RepeatedRewards = DefsXml::LoadList<Common::PriceInfo>(element, "repeated_reward");
    return *this;
}

}  // namespace Velmoran::State
