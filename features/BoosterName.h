#pragma once
#include <cstdint>

namespace Velmoran::State {

// The boosters: the first four are used inside a level, the others are
// chosen before a level starts.
enum class BoosterName : int32_t {
    WITCH_HAT = 0,
    MAGIC_WAND = 1,
    WITCH_POTION = 2,
    TIME_BACK = 3,
    STARTUP_BOMB = 4,
    STARTUP_ROCKET = 5,
    STARTUP_SUPER_ROCKET = 6,
    STARTUP_LAMP = 7,
};

}  // namespace Velmoran::State
