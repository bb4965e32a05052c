#pragma once
#include <algorithm>
#include <vector>

#include "match/model/EmptyBlockerStorage.h"
#include "match/model/IBlockerStorage.h"

namespace Testing {

// Cell blockers reduced to the answers a test needs: cells that refuse
// items (they cannot be touched, swapped or filled) and cells that hold
// their item in place. Every other question is a free cell's.
class FakeBlockers final : public Velmoran::Game::Match::IBlockerStorage {
public:
    using PositionInfo = Velmoran::State::Common::PositionInfo;

    std::vector<PositionInfo> refusing;
    std::vector<PositionInfo> holding;

    bool CanInsertAtPos(PositionInfo pos) const override { return !Has(refusing, pos); }
    bool CanFallToPos(PositionInfo pos) const override { return !Has(refusing, pos); }
    bool CanFallFromPos(PositionInfo pos) const override { return !Has(refusing, pos) && !Has(holding, pos); }

    bool CanMatchAtPos(PositionInfo pos) const override { return free_.CanMatchAtPos(pos); }
    bool CanContainItemAtPos(PositionInfo pos) const override { return free_.CanContainItemAtPos(pos); }
    bool HasCellLocker(PositionInfo pos) const override { return free_.HasCellLocker(pos); }
    bool HasConsumeThisMatchAnomalyAt(PositionInfo pos) const override { return free_.HasConsumeThisMatchAnomalyAt(pos); }
    bool HasConsumeExplosionAnomalyAt(PositionInfo pos) const override { return free_.HasConsumeExplosionAnomalyAt(pos); }
    bool HasCellAnomalyTouchableByPowerupAt(PositionInfo pos) const override {
        return free_.HasCellAnomalyTouchableByPowerupAt(pos);
    }
    int UnlockableCount() const override { return free_.UnlockableCount(); }
    Unlockable UnlockableAt(int index) const override { return free_.UnlockableAt(index); }

private:
    static bool Has(const std::vector<PositionInfo>& list, PositionInfo pos) {
        return std::find(list.begin(), list.end(), pos) != list.end();
    }
    Velmoran::Game::Match::EmptyBlockerStorage free_;
};

}  // namespace Testing
