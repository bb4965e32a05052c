#pragma once
#include <cstdint>

namespace Velmoran::Game::Match {

// The combination two powerups swapped into each other make. The value is
// the stronger kind's rank in the hundreds and the weaker one's in the tens.
enum class PowerupsComboKind : int32_t {
    INVALID = 0,
    BAT_BAT = 110,
    ROCKET_BAT = 210,
    ROCKET_ROCKET = 220,
    BOMB_BAT = 310,
    BOMB_ROCKET = 320,
    BOMB_BOMB = 330,
    LAMP_BAT = 410,
    LAMP_ROCKET = 420,
    LAMP_BOMB = 430,
    LAMP_LAMP = 440,
};

}  // namespace Velmoran::Game::Match
