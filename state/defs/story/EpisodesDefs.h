#pragma once
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "common/PriceInfo.h"
#include "state/defs/economy/RewardPackItemInfo.h"

namespace Velmoran::State {

// A story episode with its reward (element "episode" of "episodes_rewards").
struct EpisodesDefs {
    std::string ID;
    int ReqStars = 10;           // "req_stars": the stars it needs beyond the episodes before it
    Common::PriceInfo Reward;    // first "reward"
    RewardPackItemInfo RewardPack;  // first "rewards": granted when the episode completes

    EpisodesDefs() = default;
    explicit EpisodesDefs(std::string id) : ID(std::move(id)) {}

    // An episode without "rewards" raises XmlError.
    EpisodesDefs& Load(pugi::xml_node element);
};

}  // namespace Velmoran::State
