/*
 * Reads a reward's attributes over the values it already holds, so an element with no attributes
 * gives a fresh record the same one-life reward as Default().
 */
#include "state/defs/economy/SingleRewardItemInfo.h"

#include "core/xml/XmlAttributes.h"

namespace Velmoran::State {

SingleRewardItemInfo& SingleRewardItemInfo::Load(pugi::xml_node element) {
    namespace XmlUtils = Quenzal::Utils::XmlUtils;
    Index = XmlUtils::GetAttrValue(element, "index", Index);
    RewardType = XmlUtils::GetAttrValue(element, "reward_type", RewardType);
    Count = XmlUtils::GetAttrValue(element, "count", Count);
    return *this;
}

}  // namespace Velmoran::State
