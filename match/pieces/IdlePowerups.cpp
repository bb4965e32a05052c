/*
 * Passes the region request on with the stored field; the Match qualifier is needed because the
 * plain name finds the member itself.
 */
#include "match/pieces/IdlePowerups.h"

#include "match/pieces/powerups/PowerupRegions.h"

namespace Velmoran::Game::Match {

void IdlePowerups::AddPowerupExplosionRegion(PositionInfo center, PowerupKind kind,
                                             std::vector<PositionInfo>& result) const {
    Match::AddPowerupExplosionRegion(*field_, center, kind, result);
}

}  // namespace Velmoran::Game::Match
