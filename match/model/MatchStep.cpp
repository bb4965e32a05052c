/*
 * Takes items off the board for one step and records where they were. TakeMatches and TakeImpacted
 * each begin with Clear, so the lists describe only the latest call and must be read before the
 * next one. For a match, the cells are selected and the pivot chosen while the items are still in
 * place, and then each item is taken or left. The recorded handles are not destroyed here.
 */
#include "match/model/MatchStep.h"

#include <algorithm>

#include "match/model/Board.h"
#include "match/model/ItemMotion.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

namespace {
constexpr std::size_t kGrownGroups = 8;       // matches of one step
constexpr std::size_t kGrownGroupCells = 32;  // a long row and column
}  // namespace

// Every list is grown for a whole board at once.
MatchStep::MatchStep(Board& board) : board_(board) {
    const auto cells = static_cast<std::size_t>(board.GetField().CellCount());
    matched_.reserve(cells);
    cleared_.reserve(cells);
    // Sized rather than reserved: the entries exist from the start, and groupCount_ tells how many
    // of them the current step uses.
    groups_.resize(kGrownGroups);
    for (MatchGroup& group : groups_) {
        group.Cells.reserve(kGrownGroupCells);
        group.ClearedCells.reserve(kGrownGroupCells);
    }
}

void MatchStep::Clear() {
    matched_.clear();
    cleared_.clear();
    // The groups are emptied one by one instead of clearing groups_, which would destroy their
    // inner lists and give up the storage reserved for them.
    for (MatchGroup& group : groups_) {
        group.Cells.clear();
        group.ClearedCells.clear();
        group.Pivot = -1;
    }
    groupCount_ = 0;
}

bool MatchStep::Known(const std::vector<MatchedCell>& cells, PositionInfo pos) const {
    return std::any_of(cells.begin(), cells.end(), [&](const MatchedCell& cell) { return cell.Pos == pos; });
}

void MatchStep::TakeMatches(std::span<const MatchCells> matches) {
    Clear();
    Field& field = board_.GetField();
    for (const MatchCells& match : matches) {
        if (match.Count() == 0) continue;
        // A ninth match appends a group without reserved lists. This may move groups_, so the
        // reference is taken only afterwards.
        if (groupCount_ == groups_.size()) groups_.emplace_back();
        MatchGroup& group = groups_[groupCount_++];
        board_.SelectCells(match.Cells(), group.Cells);
        // The group is already counted here, so a match with no selected cells still appears in
        // Groups(), with Pivot -1.
        if (group.Cells.empty()) continue;
        const int landed = ItemMotion::GetCellWithLandedItem(board_, group.Cells);
        group.Pivot = landed >= 0 ? landed : group.Cells.front();
        for (int cell : group.Cells) {
            const PositionInfo pos = field.Cell(cell).Pos;
            // Stays a none handle when the item is not taken, so matched_ still records that the
            // position was reached.
            ItemHandle taken;
            if (board_.ContainsMatchableItem(cell) && !board_.Blockers().HasConsumeThisMatchAnomalyAt(pos)) {
                taken = field.Cell(cell).TakeItem();
                group.ClearedCells.push_back(cell);
                if (!Known(cleared_, pos)) cleared_.push_back({pos, taken});
            }
            if (!Known(matched_, pos)) matched_.push_back({pos, taken});
        }
    }
}

void MatchStep::TakeImpacted(std::span<const PositionInfo> region) {
    Clear();
    Field& field = board_.GetField();
    for (const PositionInfo& pos : region) {
        const int cell = field.CellIndexAt(pos);
        // The tests run before TakeItem, so a position repeated in the region is taken once.
        // matched_ and the groups stay empty for an impact.
        if (cell < 0 || !board_.IsClearingByImpaction(cell) || Known(cleared_, pos)) continue;
        cleared_.push_back({pos, field.Cell(cell).TakeItem()});
    }
}

// In single precision the delays run 0, 0.015, 0.03, 0.045, 0.06, just under
// 0.075, then 0 again.
float ClearedItemStagger::Next() {
    const float delay = delay_;
    delay_ += 0.015f;
    if (!(delay_ < 0.075f)) delay_ = 0.0f;
    return delay;
}

}  // namespace Velmoran::Game::Match
