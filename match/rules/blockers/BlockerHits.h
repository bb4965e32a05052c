#pragma once
#include <span>
#include <vector>

#include "match/model/ItemHandle.h"
#include "match/model/MatchStep.h"
#include "match/rules/blockers/BlockerManager.h"

namespace Velmoran::Game::Match {

// An item a match step or an impact took off the board, by the cell it left.
using ClearedItem = MatchedCell;

// The item blocker of an item, hit at `Pos`.
struct ItemTouch {
    State::Common::PositionInfo Pos;
    ItemHandle Item;
};

// What one match step or impact touches: each cell blocker once, and at most
// one item blocker per position, in the order they were selected.
struct TouchSelection {
    std::vector<CellBlockerHandle> Cells;
    std::vector<ItemTouch> Items;

    bool Empty() const { return Cells.empty() && Items.empty(); }
    void Clear();
    bool Has(CellBlockerHandle h) const;
    bool HasItemAt(State::Common::PositionInfo pos) const;
};

// Decides which blockers a match step or an impact hits. A consumer of a
// kind of hit takes it at its cell for everything beneath it (and for the
// item blocker of the cell's item, unless that one lies higher); a blocker
// already touched in the event is passed over at its other cells, so the hit
// goes on to the highest qualifying blocker beneath it.
class BlockerHits {
public:
    explicit BlockerHits(const BlockerManager& manager);

    // The cells of the step's matches, then their orthogonal neighbours,
    // then the blockers of the cleared items. The result stays valid until the
    // next selection.
    const TouchSelection& SelectForMatch(std::span<const MatchedCell> matched, std::span<const ClearedItem> cleared);
    // The cells of one impact, the neighbours of its cleared cells, then the
    // blockers of the cleared items; `matched`: the impact counts as a match.
    const TouchSelection& SelectForExplosion(std::span<const State::Common::PositionInfo> region,
                                             std::span<const ClearedItem> cleared, bool matched);

private:
    const ItemBlocker* BlockerOf(ItemHandle item) const;
    // The highest blocker of the stack at `pos` that passes `test`, when it
    // wins over the item blocker `item` (a tie goes to the cell blocker).
    template <class Test>
    CellBlockerHandle Winner(State::Common::PositionInfo pos, const ItemBlocker* item, Test test) const;
    void TouchCell(CellBlockerHandle h);
    void TouchItem(State::Common::PositionInfo pos, ItemHandle item);
    void AddNeighbours(State::Common::PositionInfo pos);
    void AddCleared(std::span<const ClearedItem> cleared);

    const BlockerManager* manager_;
    TouchSelection touched_;
    std::vector<State::Common::PositionInfo> near_;
};

}  // namespace Velmoran::Game::Match
