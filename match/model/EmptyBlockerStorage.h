/*
 * Answers each blocker question as if nothing stood in the way: permissions are true, presence
 * checks are false and there is nothing to unlock. The position is ignored, so even one outside
 * the field is allowed, and callers must check for a cell themselves.
 */
#pragma once
#include "match/model/IBlockerStorage.h"

namespace Velmoran::Game::Match {

// The storage of a board without cell blockers.
class EmptyBlockerStorage final : public IBlockerStorage {
public:
    bool CanMatchAtPos(State::Common::PositionInfo) const override { return true; }
    bool CanContainItemAtPos(State::Common::PositionInfo) const override { return true; }
    bool CanInsertAtPos(State::Common::PositionInfo) const override { return true; }
    bool CanFallToPos(State::Common::PositionInfo) const override { return true; }
    bool CanFallFromPos(State::Common::PositionInfo) const override { return true; }
    bool HasCellLocker(State::Common::PositionInfo) const override { return false; }
    bool HasConsumeThisMatchAnomalyAt(State::Common::PositionInfo) const override { return false; }
    bool HasConsumeExplosionAnomalyAt(State::Common::PositionInfo) const override { return false; }
    bool HasCellAnomalyTouchableByPowerupAt(State::Common::PositionInfo) const override { return false; }
    // Zero keeps a loop over the unlockables, such as CalcUnlockPercentage, from asking for an
    // entry.
    int UnlockableCount() const override { return 0; }
    Unlockable UnlockableAt(int) const override { return {}; }
};

}  // namespace Velmoran::Game::Match
