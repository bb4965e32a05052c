#pragma once
#include <pugixml.hpp>

#include "state/defs/economy/RewardType.h"

namespace Velmoran::State {

// One reward: a kind and a count ("reward_type", "count"), and for owners
// that pick rewards by number its "index" (-1: none). A missing or
// unreadable attribute keeps the default.
struct SingleRewardItemInfo {
    int Index = -1;
    Game::Rewards::RewardType RewardType = Game::Rewards::RewardType::LIVE;
    int Count = 1;

    // One life, with no index.
    static SingleRewardItemInfo Default() { return {}; }
    static SingleRewardItemInfo FromNode(pugi::xml_node element) { return SingleRewardItemInfo{}.Load(element); }

    SingleRewardItemInfo& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
