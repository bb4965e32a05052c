#pragma once
#include <algorithm>
#include <cstdint>

#include "common/PowerupKind.h"
#include "common/PowerupsComboKind.h"

namespace Velmoran::Game::Match {

// Rank of a kind within a combination: bat 1, either rocket 2, bomb 3, lamp 4;
// 0 for a kind that combines with nothing.
constexpr int32_t ComboRank(PowerupKind kind) {
    switch (kind) {
        case PowerupKind::BAT: return 1;
        case PowerupKind::ROCKET_H:
        case PowerupKind::ROCKET_V: return 2;
        case PowerupKind::BOMB: return 3;
        case PowerupKind::LAMP: return 4;
        case PowerupKind::INVALID: break;
    }
    return 0;
}

// The combination of two powerups, the same in either order; INVALID when
// either kind combines with nothing.
constexpr PowerupsComboKind ComboKindOf(PowerupKind one, PowerupKind two) {
    const int32_t a = ComboRank(one), b = ComboRank(two);
    if (a == 0 || b == 0) return PowerupsComboKind::INVALID;
    return static_cast<PowerupsComboKind>(std::max(a, b) * 100 + std::min(a, b) * 10);
}

}  // namespace Velmoran::Game::Match
