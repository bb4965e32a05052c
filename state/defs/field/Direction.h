#pragma once
#include <cstdint>

#include "core/utils/EnumNames.h"

namespace Velmoran::Game::Match {

// Board directions; whenever all four are tried the order is RIGHT, UP, LEFT,
// DOWN. The field definitions give each cell's gravity as one of them.
#define VELMORAN_DIRECTIONS(X) X(RIGHT, 0) X(UP, 1) X(LEFT, 2) X(DOWN, 3)
QUENZAL_NAMED_ENUM(Direction, std::int32_t, VELMORAN_DIRECTIONS)

}  // namespace Velmoran::Game::Match
