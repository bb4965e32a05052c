#pragma once
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/TimeDelta.h"
#include "state/defs/economy/RewardPackItemInfo.h"
#include "state/defs/economy/SingleRewardItemInfo.h"

namespace Velmoran::State {

// The fortune wheel (element "fortune_wheel" of "common"): a free spin after
// the first win of the listed levels, then one paid spin, each for the
// availability time. Sector i of the free wheel grants FreeRewards[i], of the
// paid wheel the pack PaidRewards[i].
struct FortuneWheelInfo {
    std::string PurchaseId;  // "purchase_id": the store product of the paid spin
    Quenzal::State::Common::TimeDelta AvailabilityTime;  // "availability_time" / "time" (ms)
    std::vector<std::string> AvailableAfterLevel;        // each "available_after" / "level_id" (required)
    // The "reward" children of the first "free_rewards"; each index is its position.
    std::vector<SingleRewardItemInfo> FreeRewards;
    std::vector<RewardPackItemInfo> PaidRewards;  // the "reward_pack" children of the first "paid_rewards"

    FortuneWheelInfo& Load(pugi::xml_node element);
    static FortuneWheelInfo FromNode(pugi::xml_node element) { return FortuneWheelInfo{}.Load(element); }
};

}  // namespace Velmoran::State
