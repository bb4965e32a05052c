#pragma once
#include "match/flow/ILevelPowerupsGenerator.h"
#include "match/pieces/powerups/PowerupsGenerator.h"
#include "match/pieces/powerups/WinStreakDial.h"

namespace Velmoran::Game::Match {

// The level's powerup generator behind the move loop's port. Placements
// happen at once, each placed powerup shown in its cell; a won level's
// final powerups take their moves off the counter as they are placed.
class LevelPowerupsGenerator final : public ILevelPowerupsGenerator {
public:
    // `refresh` shows a cell whose item was replaced.
    LevelPowerupsGenerator(Board& board, const ItemIdGenerator& ids, IWinStreakController& winStreak,
                           std::function<void(State::Common::PositionInfo)> refresh);

    PowerupsGenerator& Generator() { return generator_; }

    bool TryCreatePowerup(std::span<const State::Common::PositionInfo> match, int pivotCell) override;
    void PlacePowerupAtCell(PowerupKind kind, int cell) override;
    Engine::Routine PlaceBonusPowerups(std::vector<PowerupKind> kinds) override;
    PowerupPlacement CalcFinalPowerups(int movesLeft) override;
    Engine::Routine PlaceFinalPowerups(PowerupPlacement powerups, std::function<void(int)> takeMoves) override;
    bool HasWinStreakPowerups() const override { return generator_.HasWinStreakPowerups(); }
    Engine::Routine PlaceWinStreakPowerups() override;

private:
    void Place(const PowerupPlacement& powerups);

    Board* board_;
    IWinStreakController* winStreak_;
    WinStreakDial dial_;
    PowerupsGenerator generator_;
    std::function<void(State::Common::PositionInfo)> refresh_;
    int movesLeft_ = 0;
};

}  // namespace Velmoran::Game::Match
