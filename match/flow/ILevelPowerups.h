#pragma once
#include <span>
#include <vector>

#include "platform/Routine.h"
#include "common/PositionInfo.h"
#include "common/PowerupKind.h"

namespace Velmoran::Game::Match {

// The board's powerup engine as a move sees it. Cells are the board's cell
// indices. Every routine does nothing until the move loop runs it.
class ILevelPowerups {
public:
    using PositionInfo = State::Common::PositionInfo;

    virtual ~ILevelPowerups() = default;

    // A move begins: positions that powerups fired between moves (a finished
    // sublevel's) left marked as impacted no longer count.
    virtual void HandleMoveStart() = 0;
    // Before a powerup is swapped with a plain item: a lamp notes the colour
    // it is swapped onto.
    virtual void CasheForcedLampTarget(int powerupCell, int itemCell) = 0;
    // After the swap and its one match pass: `powerupCell` now holds the
    // powerup, `itemCell` the plain item it was swapped with.
    virtual Engine::Routine ActivateSingleBySwap(int powerupCell, int itemCell) = 0;
    // A double tap on a cell holding a non-blocked powerup.
    virtual Engine::Routine ActivateSingleByTap(int cell) = 0;
    // Two powerups swapped: `fromCell` is where the swipe started, `toCell`
    // its destination.
    virtual Engine::Routine ActivateComboBySwap(int fromCell, int toCell) = 0;
    // Sets off every powerup of the current sublevel (a finished sublevel,
    // a won level's finale); publishes nothing.
    virtual Engine::Routine ActivateAll() = 0;
    // Forgets the positions and targets of the move that ended.
    virtual void HandleMoveComplete() = 0;
    // A tutorial makes the next bats hit these positions, in order.
    virtual void ApplyForcedBatTargets(std::span<const PositionInfo> targets) = 0;
    // Adds the region of a bomb or rocket centred on `center`, not clipped.
    virtual void AddPowerupExplosionRegion(PositionInfo center, PowerupKind kind,
                                           std::vector<PositionInfo>& result) const = 0;
};

}  // namespace Velmoran::Game::Match
