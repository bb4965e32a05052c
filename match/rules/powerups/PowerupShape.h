#pragma once
#include <optional>
#include <span>

#include "common/PositionInfo.h"
#include "common/PowerupKind.h"

namespace Velmoran::Game::Match {

// The powerup a finished match makes, from the box its cells span: five
// columns or rows a lamp; a box of 3 x 3 or with width plus height of 7 or
// more a bomb; four columns a ROCKET_V, four rows a ROCKET_H (so a line of
// four makes the rocket across it); any other box of four cells or more a
// bat. None for three cells or fewer.
std::optional<PowerupKind> PowerupKindOfShape(std::span<const State::Common::PositionInfo> match);

}  // namespace Velmoran::Game::Match
