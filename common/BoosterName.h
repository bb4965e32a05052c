#pragma once
#include <cstdint>

#include "core/utils/EnumNames.h"

namespace Velmoran::State {

// The lower-case name is a booster's id in the definitions and the save.
#define VELMORAN_BOOSTER_NAMES(X)                                                               \
    X(WITCH_HAT, 0) X(MAGIC_WAND, 1) X(WITCH_POTION, 2) X(TIME_BACK, 3) X(STARTUP_BOMB, 4) \
    X(STARTUP_ROCKET, 5) X(STARTUP_SUPER_ROCKET, 6) X(STARTUP_LAMP, 7)
QUENZAL_NAMED_ENUM(BoosterName, std::int32_t, VELMORAN_BOOSTER_NAMES)

}  // namespace Velmoran::State
