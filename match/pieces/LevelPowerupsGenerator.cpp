#include "match/pieces/LevelPowerupsGenerator.h"

namespace Velmoran::Game::Match {

LevelPowerupsGenerator::LevelPowerupsGenerator(Board& board, const ItemIdGenerator& ids,
                                               IWinStreakController& winStreak,
                                               std::function<void(State::Common::PositionInfo)> refresh)
    : board_(&board), winStreak_(&winStreak), dial_(winStreak), generator_(board, ids, dial_),
      refresh_(std::move(refresh)) {
    generator_.Init();
    dial_.PostStart();
}

bool LevelPowerupsGenerator::TryCreatePowerup(std::span<const State::Common::PositionInfo> match, int pivotCell) {
    if (!generator_.TryCreatePowerup(match, pivotCell)) return false;
    refresh_(board_->GetField().Cell(pivotCell).Pos);
    return true;
}

void LevelPowerupsGenerator::PlacePowerupAtCell(PowerupKind kind, int cell) {
    generator_.PlacePowerupAtCell(kind, cell);
    refresh_(board_->GetField().Cell(cell).Pos);
}

Engine::Routine LevelPowerupsGenerator::PlaceBonusPowerups(std::vector<PowerupKind> kinds) {
    const std::vector<int> cells = generator_.CellsForBonusPowerups(static_cast<int>(kinds.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) PlacePowerupAtCell(kinds[i], cells[i]);
    co_return;
}

PowerupPlacement LevelPowerupsGenerator::CalcFinalPowerups(int movesLeft) {
    movesLeft_ = movesLeft;
    return generator_.CalcFinalPowerups(movesLeft);
}

Engine::Routine LevelPowerupsGenerator::PlaceFinalPowerups(PowerupPlacement powerups,
                                                           std::function<void(int)> takeMoves) {
    const int count = static_cast<int>(powerups.size());
    for (int i = 0; i < count; ++i) {
        const auto& [pos, kind] = powerups[static_cast<std::size_t>(i)];
        PlacePowerupAtCell(kind, board_->GetField().CellIndexAt(pos));
        takeMoves(PowerupsGenerator::FinalPowerupMoves(i, count, movesLeft_));
    }
    co_return;
}

Engine::Routine LevelPowerupsGenerator::PlaceWinStreakPowerups() {
    Place(generator_.TakeWinStreakPowerups(winStreak_->GetCurTierInfo()));
    co_return;
}

void LevelPowerupsGenerator::Place(const PowerupPlacement& powerups) {
    for (const auto& [pos, kind] : powerups) PlacePowerupAtCell(kind, board_->GetField().CellIndexAt(pos));
}

}  // namespace Velmoran::Game::Match
