/*
 * Classifies a match by the width and height of its bounding box alone, with the first fitting
 * test deciding.
 */
#include "match/rules/powerups/PowerupShape.h"

#include <algorithm>

namespace Velmoran::Game::Match {

std::optional<PowerupKind> PowerupKindOfShape(std::span<const State::Common::PositionInfo> match) {
    if (match.size() <= 3) return std::nullopt;
    const auto [minCol, maxCol] = std::ranges::minmax(match, {}, &State::Common::PositionInfo::Col);
    const auto [minRow, maxRow] = std::ranges::minmax(match, {}, &State::Common::PositionInfo::Row);
    const int width = maxCol.Col - minCol.Col + 1;
    const int height = maxRow.Row - minRow.Row + 1;
    if (width >= 5 || height >= 5) return PowerupKind::LAMP;
    // This must precede the tests for four: a 4 x 3 box sums to 7 and is a bomb, while 4 x 2 sums
    // to 6 and goes on to be a rocket.
    if (width + height >= 7) return PowerupKind::BOMB;
    if (width == 4) return PowerupKind::ROCKET_V;
    if (height == 4) return PowerupKind::ROCKET_H;
    if (width == 3 && height == 3) return PowerupKind::BOMB;
    return PowerupKind::BAT;
}

}  // namespace Velmoran::Game::Match
