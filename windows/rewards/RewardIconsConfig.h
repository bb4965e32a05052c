#pragma once
#include <memory>

#include "state/defs/economy/RewardType.h"
#include "windows/IconCatalogue.h"

namespace Velmoran::Game {

// The art's picture of each reward kind.
using RewardIconsConfig = IconCatalogue<Rewards::RewardType>;

// The game's reward pictures, one per kind.
std::shared_ptr<const RewardIconsConfig> MakeRewardIconsConfig();

}  // namespace Velmoran::Game
