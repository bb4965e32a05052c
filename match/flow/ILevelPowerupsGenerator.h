#pragma once
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "platform/Routine.h"
#include "common/PositionInfo.h"
#include "common/PowerupKind.h"

namespace Velmoran::Game::Match {

// Where placed powerups go: position and kind, in the order they are placed.
using PowerupPlacement = std::vector<std::pair<State::Common::PositionInfo, PowerupKind>>;

// The powerups a level makes from matches and places by itself, as the move
// loop and the level's start and end ask for them. Cells are the board's cell
// indices.
class ILevelPowerupsGenerator {
public:
    virtual ~ILevelPowerupsGenerator() = default;

    // A finished match's powerup on `pivotCell`; false when the match makes none.
    virtual bool TryCreatePowerup(std::span<const State::Common::PositionInfo> match, int pivotCell) = 0;
    // Replaces the cell's item by a new powerup.
    virtual void PlacePowerupAtCell(PowerupKind kind, int cell) = 0;
    // Start-up and bonus powerups on cells of their own; ends when placed.
    virtual Engine::Routine PlaceBonusPowerups(std::vector<PowerupKind> kinds) = 0;
    // A won level's powerups, one per move left.
    virtual PowerupPlacement CalcFinalPowerups(int movesLeft) = 0;
    // Places them one after another; `takeMoves` takes each one's moves off
    // the counter.
    virtual Engine::Routine PlaceFinalPowerups(PowerupPlacement powerups, std::function<void(int)> takeMoves) = 0;
    // A full win-streak dial and the placement of its reward.
    virtual bool HasWinStreakPowerups() const = 0;
    virtual Engine::Routine PlaceWinStreakPowerups() = 0;
};

}  // namespace Velmoran::Game::Match
