#pragma once
#include <vector>

#include <pugixml.hpp>

#include "state/defs/economy/SingleRewardItemInfo.h"

namespace Velmoran::State {

// The star chest (element "map_chests"). Without the element nothing is
// required and every chest opens at once.
struct ChestInfo {
    int ReqStars = 0;  // "req_stars", 100 when the element omits it
    std::vector<SingleRewardItemInfo> RandomRewards;  // each "random_reward": the draw after the forced ones
    // Each "forced_reward": its Index is the chest (counted from 1) that gives it.
    std::vector<SingleRewardItemInfo> ForcedRewards;

    ChestInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
