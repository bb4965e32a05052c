/*
 * Lets the wrapped generator change the board first and then refreshes the changed cell, so the
 * refresh finds the new powerup there.
 */
#include "match/pieces/LevelPowerupsGenerator.h"

namespace Velmoran::Game::Match {

bool LevelPowerupsGenerator::TryCreatePowerup(std::span<const State::Common::PositionInfo> match, int pivotCell) {
    // Without a new powerup no refresh is asked for.
    if (!generator_->TryCreatePowerup(match, pivotCell)) return false;
    refresh_(board_->GetField().Cell(pivotCell).Pos);
    return true;
}

void LevelPowerupsGenerator::PlacePowerupAtCell(PowerupKind kind, int cell) {
    generator_->PlacePowerupAtCell(kind, cell);
    refresh_(board_->GetField().Cell(cell).Pos);
}

}  // namespace Velmoran::Game::Match
