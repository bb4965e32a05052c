#pragma once
#include <vector>

#include <pugixml.hpp>

#include "common/PriceInfo.h"

namespace Velmoran::State {

// The gold of a won level, indexed by the level's difficulty: for its first
// win and for wins of an already completed level.
struct LevelRewardsInfo {
    std::vector<Common::PriceInfo> CompleteRewards;  // each "complete_reward"
    std::vector<Common::PriceInfo> RepeatedRewards;  // each "repeated_reward"

    LevelRewardsInfo& Load(pugi::xml_node element);
    static LevelRewardsInfo FromNode(pugi::xml_node element) { return LevelRewardsInfo{}.Load(element); }
};

}  // namespace Velmoran::State
