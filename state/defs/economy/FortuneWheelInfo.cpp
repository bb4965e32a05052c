/*
 * Fills the fortune wheel from its element: the levels that open it, single rewards for the free
 * spin and whole packs for the paid one.
 */
#include "state/defs/economy/FortuneWheelInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {

FortuneWheelInfo& FortuneWheelInfo::Load(pugi::xml_node element) {
    namespace XmlUtils = DefsXml::XmlUtils;
    PurchaseId = XmlUtils::GetAttrValue(element, "purchase_id", PurchaseId);
    AvailabilityTime = DefsXml::LoadChild(element, "availability_time", AvailabilityTime);
    // Cleared first because the loop appends: a second Load on the same record would otherwise add
    // to the old levels.
    AvailableAfterLevel.clear();
    DefsXml::ForEachChild(element, "available_after", [this](pugi::xml_node child) {
        AvailableAfterLevel.push_back(XmlUtils::GetNotEmptyStringAttr(child, "level_id"));
    });
    FreeRewards.clear();
    DefsXml::ForEachChild(XmlUtils::SelectSingleNode(element, "free_rewards"), "reward", [this](pugi::xml_node child) {
        SingleRewardItemInfo reward;
        // The size before the push is the new reward's position, so the first gets 0 and the
        // second 1.
        reward.Index = static_cast<int>(FreeRewards.size());
        FreeRewards.push_back(reward.Load(child));
    });
    PaidRewards = DefsXml::LoadList<RewardPackItemInfo>(element, "paid_rewards", "reward_pack");
    return *this;
}

}  // namespace Velmoran::State
