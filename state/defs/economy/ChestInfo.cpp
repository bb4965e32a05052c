/*
 * Reads the stars a chest needs and sorts its reward children by element name into two lists, each
 * kept in document order.
 */
#include "state/defs/economy/ChestInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

ChestInfo& ChestInfo::Load(pugi::xml_node element) {
    ReqStars = DefsXml::XmlUtils::GetAttrValue(element, "req_stars", 100);
    RandomRewards = DefsXml::LoadList<SingleRewardItemInfo>(element, "random_reward");
    ForcedRewards = DefsXml::LoadList<SingleRewardItemInfo>(element, "forced_reward");
    return *this;
}

}  // namespace Velmoran::State
