#pragma once
#include <span>
#include <vector>

#include "match/rules/blockers/BlockerManager.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// The positions powerups have impacted in the current move: within one move
// every position is impacted at most once. Besides the impacted positions it
// holds those the impact rule adds: a blocker next to a clear that the clear
// will hit, and every cell of a multi-cell blocker that absorbs explosions.
class ImpactedCells {
public:
    using PositionInfo = State::Common::PositionInfo;

    explicit ImpactedCells(const BlockerManager& blockers);

    bool Contains(PositionInfo pos) const;
    void Add(PositionInfo pos);
    // Marks an impact's positions, then the positions the impact rule adds.
    void CacheImpactedPositions(std::span<const PositionInfo> list);
    // Drops every marked position from `list`, order kept.
    void RemoveFrom(std::vector<PositionInfo>& list) const;
    int Count() const { return static_cast<int>(marked_.size()); }
    void Clear();

private:
    int FrameIndex(PositionInfo pos) const;

    const BlockerManager* blockers_;
    int cols_ = 0;
    int rows_ = 0;
    std::vector<char> isMarked_;        // per frame position
    std::vector<PositionInfo> marked_;  // in marking order, off-frame positions included
};

}  // namespace Velmoran::Game::Match
