/*
 * Stores one set of positions in two forms: a flag per frame cell answers lookups without a
 * search, while a list gives the count and also holds positions outside the frame. Add asks
 * Contains first, so the two forms agree and the list has no duplicates. CacheImpactedPositions
 * feeds Add with an impact and its side effects, and RemoveFrom filters other lists against the
 * result.
 */
#include "match/rules/powerups/ImpactedCells.h"

#include <algorithm>

namespace Velmoran::Game::Match {

namespace {
constexpr ImpactedCells::PositionInfo NeighbourOffsets[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
}

ImpactedCells::ImpactedCells(const BlockerManager& blockers)
    : blockers_(&blockers),
      cols_(blockers.Owner().GetField().Cols()),
      rows_(blockers.Owner().GetField().Rows()),
      isMarked_(static_cast<std::size_t>(cols_ * rows_), 0) {
    marked_.reserve(isMarked_.size());
}

int ImpactedCells::FrameIndex(PositionInfo pos) const {
    // Indexes run row by row: with 9 columns, {2, 3} gives 3 * 9 + 2 = 29. Callers must test for
    // -1 before they cast to an unsigned index.
    if (pos.Col < 0 || pos.Row < 0 || pos.Col >= cols_ || pos.Row >= rows_) return -1;
    return pos.Row * cols_ + pos.Col;
}

bool ImpactedCells::Contains(PositionInfo pos) const {
    const int index = FrameIndex(pos);
    if (index >= 0) return isMarked_[static_cast<std::size_t>(index)] != 0;
    // A position outside the frame has no flag, so the list itself is searched.
    return std::find(marked_.begin(), marked_.end(), pos) != marked_.end();
}

void ImpactedCells::Add(PositionInfo pos) {
    if (Contains(pos)) return;
    const int index = FrameIndex(pos);
    if (index >= 0) isMarked_[static_cast<std::size_t>(index)] = 1;
    marked_.push_back(pos);
}

void ImpactedCells::CacheImpactedPositions(std::span<const PositionInfo> list) {
    for (PositionInfo pos : list) Add(pos);
    const Board& board = blockers_->Owner();
    for (PositionInfo pos : list) {
        if (board.IsClearingByImpaction(pos)) {
            for (PositionInfo offset : NeighbourOffsets) {
                const PositionInfo near{pos.Col + offset.Col, pos.Row + offset.Row};
                const CellBlocker* top = blockers_->Get(blockers_->TryGetPrimaryCellAnomalyAt(near));
                if (top != nullptr && top->Flags().IsTouchableByNearClear) Add(near);
            }
        }
        const CellBlocker* top = blockers_->Get(blockers_->TryGetPrimaryCellAnomalyAt(pos));
        if (top != nullptr && top->Flags().IsTouchableByPowerup && top->Flags().IsConsumeExplosion &&
            top->Region.size() > 1)
            for (PositionInfo covered : top->Region) Add(covered);
    }
}

void ImpactedCells::RemoveFrom(std::vector<PositionInfo>& list) const {
    std::erase_if(list, [this](PositionInfo pos) { return Contains(pos); });
}

void ImpactedCells::Clear() {
    // Only the flags of marked positions are reset, so the list must be walked before it is
    // emptied.
    for (PositionInfo pos : marked_)
        if (const int index = FrameIndex(pos); index >= 0) isMarked_[static_cast<std::size_t>(index)] = 0;
    marked_.clear();
}

}  // namespace Velmoran::Game::Match
