#pragma once
#include <cstdint>

namespace Velmoran::Game::Match {

// The kinds of powerup on the board; the two rockets are told apart by the
// line they clear.
enum class PowerupKind : int32_t {
    INVALID = 0,
    BOMB = 100,
    ROCKET_H = 201,  // clears its row
    ROCKET_V = 202,  // clears its column
    BAT = 300,
    LAMP = 400,
};

}  // namespace Velmoran::Game::Match
