#pragma once
#include <functional>

#include "match/flow/ILevelPowerupsGenerator.h"
#include "match/pieces/powerups/PowerupPlacements.h"
#include "match/pieces/powerups/PowerupsGenerator.h"

namespace Velmoran::Game::Match {

// The level's powerup generator and its timed placements behind the move
// loop's port; a powerup a match or the bomb fall-back puts on a cell is
// shown there at once.
class LevelPowerupsGenerator final : public ILevelPowerupsGenerator {
public:
    // `refresh` shows a cell whose item was replaced.
    LevelPowerupsGenerator(Board& board, PowerupsGenerator& generator, PowerupPlacements& placements,
                           std::function<void(State::Common::PositionInfo)> refresh)
        : board_(&board), generator_(&generator), placements_(&placements), refresh_(std::move(refresh)) {}

    bool TryCreatePowerup(std::span<const State::Common::PositionInfo> match, int pivotCell) override;
    void PlacePowerupAtCell(PowerupKind kind, int cell) override;
    Engine::Routine PlaceBonusPowerups(std::vector<PowerupKind> kinds) override {
        return placements_->PlaceBonusPowerups(std::move(kinds));
    }
    PowerupPlacement CalcFinalPowerups(int movesLeft) override { return generator_->CalcFinalPowerups(movesLeft); }
    Engine::Routine PlaceFinalPowerups(PowerupPlacement powerups, std::function<void(int)> takeMoves) override {
        return placements_->PlaceFinalPowerups(std::move(powerups), std::move(takeMoves));
    }
    bool HasWinStreakPowerups() const override { return placements_->HasWinStreakPowerups(); }
    Engine::Routine PlaceWinStreakPowerups() override { return placements_->PlaceWinStreakPowerups(); }

private:
    Board* board_;
    PowerupsGenerator* generator_;
    PowerupPlacements* placements_;
    std::function<void(State::Common::PositionInfo)> refresh_;
};

}  // namespace Velmoran::Game::Match
