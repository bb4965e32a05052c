#pragma once
#include <cstdint>

#include "core/utils/EnumNames.h"

namespace Velmoran::Game::Rewards {

// What a reward grants. The booster kinds share their names with
// BoosterName but not their numbers: convert by name.
#define VELMORAN_REWARD_TYPES(X)                                                                       \
    X(TIME_BACK, 3) X(STARTUP_BOMB, 4) X(STARTUP_ROCKET, 5) X(STARTUP_SUPER_ROCKET, 6) X(STARTUP_LAMP, 7) \
    X(WITCH_HAT, 100) X(MAGIC_WAND, 101) X(WITCH_POTION, 102) X(LIVE, 103) X(CURRENCY, 104)             \
    X(UNLIMITED_LIVES, 105) X(UNLIMITED_LIVES_MINUTES, 106) X(UNLIMITED_BOMBS_MINUTES, 107)              \
    X(UNLIMITED_ROCKETS_MINUTES, 108) X(UNLIMITED_LAMPS_MINUTES, 109)
QUENZAL_NAMED_ENUM(RewardType, std::int32_t, VELMORAN_REWARD_TYPES)

}  // namespace Velmoran::Game::Rewards
