#pragma once
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "state/defs/economy/SingleRewardItemInfo.h"

namespace Velmoran::State {

// An ordered pack of rewards, granted one by one: every "reward" child of
// its element (element "rewards" of "daily_rewards_packs", or inside the
// record that owns it).
struct RewardPackItemInfo {
    std::string Name;  // the id it is kept under; empty inside another record
    std::vector<SingleRewardItemInfo> Rewards;

    RewardPackItemInfo() = default;
    explicit RewardPackItemInfo(std::string id) : Name(std::move(id)) {}

    // One life.
    static RewardPackItemInfo Default() {
        RewardPackItemInfo pack;
        pack.Rewards.push_back(SingleRewardItemInfo::Default());
        return pack;
    }

    RewardPackItemInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
