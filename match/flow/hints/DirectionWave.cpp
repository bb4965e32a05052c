/*
 * Spreads breadth first from the spawn points, with current_ as the pass being read and next_ as
 * the one being gathered. The lit cells of all passes lie end to end in lit_, and passEnds_ cuts
 * them apart. Positions off the board are not followed further, and Reach refuses those it has
 * met, so the spread must end.
 */
#include "match/flow/hints/DirectionWave.h"

#include <algorithm>

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

void DirectionWave::Calc(const Field& field) {
    lit_.clear();
    passEnds_.clear();
    shownCell_.assign(static_cast<std::size_t>(field.CellCount()), 0);
    shownOther_.clear();
    const auto spawns = field.CurSpawnPositions();
    next_.assign(spawns.begin(), spawns.end());
    while (!next_.empty()) {
        // Swapping keeps the storage of both lists in use.
        current_.swap(next_);
        next_.clear();
        for (PositionInfo pos : current_) {
            const int index = field.CellIndexAt(pos);
            if (index < 0) continue;
            const WayCell& cell = field.Cell(index);
            lit_.push_back(pos);
            Reach(field, cell.NextPos);
            if (cell.HasPortal) continue;
            // For a fall of (0, -1) and an ortho of (1, 0), the cell (3, 5) reaches (3, 4), then
            // (4, 4) and (2, 4).
            Reach(field, cell.NextPos + cell.GravityOrtho);
            Reach(field, cell.NextPos - cell.GravityOrtho);
        }
        passEnds_.push_back(lit_.size());
    }
}

std::span<const PositionInfo> DirectionWave::Pass(std::size_t pass) const {
    // Ends of 3, 3 and 7 give a first pass of three cells, an empty second and a third of four.
    // The pass must be below PassCount.
    const std::size_t begin = pass == 0 ? 0 : passEnds_[pass - 1];
    return std::span<const PositionInfo>(lit_).subspan(begin, passEnds_[pass] - begin);
}

// Positions off the board light nothing, but reaching one still makes a
// (dark) pass, so they are remembered too; there are only a few.
void DirectionWave::Reach(const Field& field, PositionInfo pos) {
    const int index = field.CellIndexAt(pos);
    if (index >= 0) {
        char& shown = shownCell_[static_cast<std::size_t>(index)];
        if (shown) return;
        shown = 1;
    } else {
        if (std::find(shownOther_.begin(), shownOther_.end(), pos) != shownOther_.end()) return;
        shownOther_.push_back(pos);
    }
    next_.push_back(pos);
}

}  // namespace Velmoran::Game::Match
