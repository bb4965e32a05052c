#pragma once
#include "common/PowerupKind.h"

namespace Velmoran::Game::Match {

// How strongly a kind draws its partner when two powerups meet: bat 100,
// ROCKET_H 200, ROCKET_V 300, bomb 400, lamp 500; no kind 0.
constexpr int CombinePriority(PowerupKind kind) {
    switch (kind) {
        case PowerupKind::BAT: return 100;
        case PowerupKind::ROCKET_H: return 200;
        case PowerupKind::ROCKET_V: return 300;
        case PowerupKind::BOMB: return 400;
        case PowerupKind::LAMP: return 500;
        case PowerupKind::INVALID: break;
    }
    return 0;
}

// Positive when `lhs` draws more strongly than `rhs`; INVALID stands for no kind.
constexpr int ComparePowerups(PowerupKind lhs, PowerupKind rhs) { return CombinePriority(lhs) - CombinePriority(rhs); }

}  // namespace Velmoran::Game::Match
