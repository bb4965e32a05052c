#pragma once
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// The board's questions to its cell blockers, cell by cell. The blocker
// manager answers them from each cell's stack of blockers; a cell without
// blockers lets everything happen and has nothing to hit.
class IBlockerStorage {
public:
    virtual ~IBlockerStorage() = default;

    virtual bool CanMatchAtPos(State::Common::PositionInfo pos) const = 0;
    virtual bool CanContainItemAtPos(State::Common::PositionInfo pos) const = 0;
    virtual bool CanInsertAtPos(State::Common::PositionInfo pos) const = 0;
    virtual bool CanFallToPos(State::Common::PositionInfo pos) const = 0;
    virtual bool CanFallFromPos(State::Common::PositionInfo pos) const = 0;
    virtual bool HasCellLocker(State::Common::PositionInfo pos) const = 0;
    virtual bool HasConsumeThisMatchAnomalyAt(State::Common::PositionInfo pos) const = 0;
    virtual bool HasConsumeExplosionAnomalyAt(State::Common::PositionInfo pos) const = 0;
    virtual bool HasCellAnomalyTouchableByPowerupAt(State::Common::PositionInfo pos) const = 0;

    // The cell blockers that open by unlocking, each once, with the size of
    // its region and how many of its cells are still locked.
    struct Unlockable {
        int Key = 0;  // the storage's own identity of the blocker
        int RegionSize = 0;
        int LockedCount = 0;
    };
    virtual int UnlockableCount() const = 0;
    virtual Unlockable UnlockableAt(int index) const = 0;
};

}  // namespace Velmoran::Game::Match
