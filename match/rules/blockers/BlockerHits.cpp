/*
 * Works out which blockers one match step or impact hits, without changing them: the manager is
 * read through a const pointer and the answer is a list of touches. Each selection walks the
 * directly hit cells, then neighbours, then cleared items, and at the first two Winner picks the
 * blocker that takes the hit. Both selections reuse touched_ and near_, so each starts by emptying
 * them.
 */
#include "match/rules/blockers/BlockerHits.h"

#include <algorithm>

namespace Velmoran::Game::Match {

// Grown for a whole board's hits at once.
BlockerHits::BlockerHits(const BlockerManager& manager) : manager_(&manager) {
    const auto cells = static_cast<std::size_t>(manager.Owner().GetField().CellCount());
    touched_.Cells.reserve(cells);
    touched_.Items.reserve(cells);
    near_.reserve(cells * 4);
}

using State::Common::PositionInfo;

void TouchSelection::Clear() {
    Cells.clear();
    Items.clear();
}

bool TouchSelection::Has(CellBlockerHandle h) const { return std::find(Cells.begin(), Cells.end(), h) != Cells.end(); }

bool TouchSelection::HasItemAt(PositionInfo pos) const {
    return std::any_of(Items.begin(), Items.end(), [&](const ItemTouch& t) { return t.Pos == pos; });
}

// Null both for a handle that finds no item and for an item without a blocker. The pointer leads
// into the board's item, so it is good only while that item stays in place.
const ItemBlocker* BlockerHits::BlockerOf(ItemHandle item) const {
    const FieldItem* found = manager_->Owner().Items().Get(item);
    return found != nullptr && found->Blocker ? &*found->Blocker : nullptr;
}

template <class Test>
CellBlockerHandle BlockerHits::Winner(PositionInfo pos, const ItemBlocker* item, Test test) const {
    // The first blocker that passes decides alone, since those beneath it have no higher order.
    // Order 4 against an item blocker of 5 gives an empty handle and leaves the hit to the item; 5
    // against 5 goes to the cell blocker. A null item counts as -1.
    for (CellBlockerHandle h : manager_->StackAt(pos)) {
        const CellBlocker& b = *manager_->Get(h);
        if (!test(h, b.Flags())) continue;
        return b.BreakOrder - manager_->GetBreakOrder(item) >= 0 ? h : CellBlockerHandle{};
    }
    return {};
}

void BlockerHits::TouchCell(CellBlockerHandle h) {
    if (!touched_.Has(h)) touched_.Cells.push_back(h);
}

void BlockerHits::TouchItem(PositionInfo pos, ItemHandle item) {
    const auto it = std::find_if(touched_.Items.begin(), touched_.Items.end(), [&](const ItemTouch& t) { return t.Pos == pos; });
    if (it != touched_.Items.end()) it->Item = item;
    else touched_.Items.push_back({pos, item});
}

void BlockerHits::AddNeighbours(PositionInfo pos) {
    for (const PositionInfo n : {PositionInfo{pos.Col, pos.Row + 1}, PositionInfo{pos.Col, pos.Row - 1},
                                 PositionInfo{pos.Col - 1, pos.Row}, PositionInfo{pos.Col + 1, pos.Row}})
        if (std::find(near_.begin(), near_.end(), n) == near_.end()) near_.push_back(n);
}

// Whatever blocker a cleared item carries breaks with it, hit or not.
void BlockerHits::AddCleared(std::span<const ClearedItem> cleared) {
    for (const ClearedItem& c : cleared)
        if (BlockerOf(c.Item) != nullptr && !touched_.HasItemAt(c.Pos)) touched_.Items.push_back({c.Pos, c.Item});
}

const TouchSelection& BlockerHits::SelectForMatch(std::span<const MatchedCell> matched,
                                                  std::span<const ClearedItem> cleared) {
    touched_.Clear();
    near_.clear();
    for (const MatchedCell& m : matched) {
        const ItemBlocker* item = BlockerOf(m.Item);
        // A blocker this match can't break is treated as absent, so it doesn't compete with the
        // stack.
        if (item != nullptr && !manager_->ItemFlags(*item).IsBreaksByThisMatch) item = nullptr;
        const CellBlockerHandle cell = Winner(m.Pos, item, [&](CellBlockerHandle h, const CellBlockerFlags& f) {
            // A consumer passes even when already touched, because it still has to stop the hit; a
            // blocker that is merely touchable is skipped then, and the one beneath gets its turn.
            return f.IsConsumeThisMatch || (f.IsTouchableByThisMatch && !touched_.Has(h));
        });
        if (cell) {
            // A consumer that isn't touchable swallows the hit: nothing is touched, and the item
            // blocker is spared in this loop too.
            if (manager_->Get(cell)->Flags().IsTouchableByThisMatch) TouchCell(cell);
        } else if (item != nullptr) {
            TouchItem(m.Pos, m.Item);
        }
        // A match cell whose item stayed hits no neighbour.
        if (m.Item) AddNeighbours(m.Pos);
    }
    // Done after the loop, when all matched cells are known; otherwise the middle cell of three in
    // a row would be hit again as a neighbour of the ends.
    std::erase_if(near_, [&](PositionInfo p) {
        return std::any_of(matched.begin(), matched.end(), [&](const MatchedCell& m) { return m.Pos == p; });
    });
    for (const PositionInfo& pos : near_) {
        const ItemHandle standing = manager_->Owner().ItemHandleAt(pos);
        const ItemBlocker* item = BlockerOf(standing);
        if (item != nullptr && !manager_->ItemFlags(*item).IsBreaksByNeighborMatch) item = nullptr;
        const CellBlockerHandle cell = Winner(pos, item, [&](CellBlockerHandle h, const CellBlockerFlags& f) {
            return f.IsConsumeNearMatch || (f.IsTouchableByNearMatch && !touched_.Has(h));
        });
        if (cell) {
            if (manager_->Get(cell)->Flags().IsTouchableByNearMatch) TouchCell(cell);
        } else if (item != nullptr) {
            TouchItem(pos, standing);
        }
    }
    AddCleared(cleared);
    return touched_;
}

const TouchSelection& BlockerHits::SelectForExplosion(std::span<const PositionInfo> region,
                                                      std::span<const ClearedItem> cleared, bool matched) {
    touched_.Clear();
    near_.clear();
    const auto clearedAt = [&](PositionInfo pos) {
        return std::find_if(cleared.begin(), cleared.end(), [&](const ClearedItem& c) { return c.Pos == pos; });
    };
    for (const PositionInfo& pos : region) {
        const auto c = clearedAt(pos);
        // A cleared item has left its cell, so its handle comes from the list; asking the board
        // would miss the blocker it carried.
        const ItemHandle handle = c != cleared.end() ? c->Item : manager_->Owner().ItemHandleAt(pos);
        const ItemBlocker* item = BlockerOf(handle);
        if (item != nullptr && !manager_->ItemFlags(*item).IsBreaksByPowerup) item = nullptr;
        const CellBlockerHandle cell = Winner(pos, item, [&](CellBlockerHandle h, const CellBlockerFlags& f) {
            return f.IsConsumeExplosion || (f.IsTouchableByPowerup && !touched_.Has(h));
        });
        if (cell) {
            if (manager_->Get(cell)->Flags().IsTouchableByPowerup) TouchCell(cell);
        } else if (item != nullptr) {
            TouchItem(pos, handle);
        }
    }
    // Neighbours spread from the cells that lost an item, not from the whole region; a region cell
    // that cleared nothing can therefore be among them.
    for (const ClearedItem& c : cleared) AddNeighbours(c.Pos);
    std::erase_if(near_, [&](PositionInfo p) { return clearedAt(p) != cleared.end(); });
    // A lamp's impact counts as a match: its neighbours are hit as by a match.
    for (const PositionInfo& pos : near_) {
        // The null item leaves item blockers out of this pass: an impact reaches them in its
        // region or through a cleared item.
        const CellBlockerHandle cell = Winner(pos, nullptr, [&](CellBlockerHandle h, const CellBlockerFlags& f) {
            return f.IsConsumeNearMatch ||
                   (!touched_.Has(h) && (matched ? f.IsTouchableByNearMatch : f.IsTouchableByNearClear));
        });
        if (!cell) continue;
        const CellBlockerFlags& f = manager_->Get(cell)->Flags();
        if ((matched && f.IsTouchableByNearMatch) || f.IsTouchableByNearClear) TouchCell(cell);
    }
    AddCleared(cleared);
    return touched_;
}

}  // namespace Velmoran::Game::Match
