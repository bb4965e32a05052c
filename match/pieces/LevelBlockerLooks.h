#pragma once
#include <vector>

#include "match/rules/blockers/BlockerManager.h"
#include "match/view/CellBlockerLook.h"

namespace Velmoran::Game::Match {

// The board view's reading of the level's cell blockers: each standing
// blocker with its rectangle and the layers its definitions still hold,
// and each broken one it has seen standing for as long as its break plays.
class LevelBlockerLooks final : public ICellBlockerLooks {
public:
    // A chain of next layers longer than this is taken as a loop in the
    // definitions and counted no further.
    static constexpr int MaxLayers = 9;

    explicit LevelBlockerLooks(const BlockerManager& manager) : manager_(&manager) {}

    void Collect(std::vector<CellBlockerLook>& result) const override;
    bool HasCellLocker(State::Common::PositionInfo pos) const override { return manager_->HasCellLocker(pos); }
    ItemBlockerBreak ItemBreakOf(const FieldItem& item) const override;
    // The blocker's own layer and every next layer its definitions name.
    int LayersOf(const State::AnomalyInfo* info) const;

private:
    CellBlockerLook LookOf(const CellBlocker& blocker) const;

    const BlockerManager* manager_;
    // What the last reading listed, to follow the broken ones; scratch of the next.
    mutable std::vector<CellBlockerHandle> seen_, breaking_;
};

}  // namespace Velmoran::Game::Match
