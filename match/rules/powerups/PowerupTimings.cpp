/*
 * Turns powerup kinds and cell offsets into seconds with the timing profile's values; for bats and
 * lamps ChainDelay hands back the duration ApplyDuration worked out.
 */
#include "match/rules/powerups/PowerupTimings.h"

#include <cmath>

#include "match/rules/powerups/PowerupRegions.h"

namespace Velmoran::Game::Match {

float PowerupTimings::BatFlight(PositionInfo from, PositionInfo to) const {
    const float dCol = static_cast<float>(to.Col - from.Col);
    const float dRow = static_cast<float>(to.Row - from.Row);
    // Straight-line distance in cells: from (1, 1) to (4, 5) the offsets 3 and 4 give 5. A bat
    // staying on its cell passes 0.
    return timings_->BatFlight(std::hypot(dCol, dRow));
}

float PowerupTimings::ApplyDuration(PowerupKind kind, PositionInfo from, std::span<const PositionInfo> region) const {
    switch (kind) {
        case PowerupKind::BAT: return BatFlight(from, region.empty() ? from : region.front());
        case PowerupKind::LAMP: return timings_->LampDuration;
        default: return timings_->BombAndRocketApplyDelay;
    }
}

float PowerupTimings::ChainDelay(PowerupKind kind, float applyDuration, int dCol, int dRow) {
    if (kind == PowerupKind::BAT || kind == PowerupKind::LAMP) return applyDuration;
    return BombsAndRocketsChainDelay(dCol, dRow);
}

}  // namespace Velmoran::Game::Match
