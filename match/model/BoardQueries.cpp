/*
 * Answers questions about the board by joining two sources: the live item a cell's handle leads
 * to, and the blocker storage's rules for the cell's position. Small predicates are the parts of
 * larger ones, so a change to ContainsMatchableItem or CanInsertAtCell reaches the powerup, impact
 * and swap answers too. Cell indices come from the field, where -1 means no cell. Scans over
 * CurWayCells see the current sublevel only.
 */
#include <algorithm>

#include "match/model/Board.h"

// What stands on the board's cells, as the move loop, refill, finder,
// powerups, boosters, hints and goals ask it. Nothing here changes the board.

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

// A handle whose item is no longer alive comes back as an empty handle, not as the stale one.
ItemHandle Board::ItemHandleAt(PositionInfo pos) const {
    const int cell = field_.CellIndexAt(pos);
    return cell < 0 || ItemInCell(cell) == nullptr ? ItemHandle{} : field_.Cell(cell).CurrentItem;
}

const FieldItem* Board::TryGetMatchItemAt(PositionInfo pos) const {
    const FieldItem* item = TryGetItemAt(pos);
    return item != nullptr && item->IsColourItem ? item : nullptr;
}

int Board::FindWayCellWithItem(ItemHandle item) const {
    // Without this test an empty handle could equal the one in an empty cell and report that cell
    // as a find.
    if (!items_.IsAlive(item)) return -1;
    for (int cell = 0; cell < field_.CellCount(); ++cell)
        if (field_.Cell(cell).CurrentItem == item) return cell;
    return -1;
}

// The result keeps the region's order and holds each cell once, even when the region repeats a
// position. The search is linear, which suits small regions.
void Board::SelectCells(std::span<const PositionInfo> region, std::vector<int>& result) const {
    result.clear();
    for (const PositionInfo& pos : region) {
        const int cell = field_.CellIndexAt(pos);
        if (cell >= 0 && std::find(result.begin(), result.end(), cell) == result.end()) result.push_back(cell);
    }
}

bool Board::CanMatchAtCell(int cell) const { return cell >= 0 && blockers_->CanMatchAtPos(field_.Cell(cell).Pos); }

// The item itself must be able to match and the cell's blockers must allow it; either one alone
// can refuse.
bool Board::ContainsMatchableItem(int cell) const {
    if (cell < 0) return false;
    const FieldItem* item = ItemInCell(cell);
    return item != nullptr && item->CanMatch() && CanMatchAtCell(cell);
}

bool Board::ContainsTouchableByPowerupItemAnomaly(int cell) const {
    if (cell < 0) return false;
    const FieldItem* item = ItemInCell(cell);
    return item != nullptr && item->Blocker && item->Blocker->BreaksByPowerup;
}

bool Board::ContainsTouchableByPowerupItem(int cell) const {
    return ContainsMatchableItem(cell) || ContainsTouchableByPowerupItemAnomaly(cell);
}

bool Board::HasAnyTouchableByPowerupAnomaly(int cell) const {
    return cell >= 0 && (blockers_->HasCellAnomalyTouchableByPowerupAt(field_.Cell(cell).Pos) ||
                         ContainsTouchableByPowerupItemAnomaly(cell));
}

// The blocker storage is asked before the cell lookup, so a position can count as touchable
// through its blocker alone, even where the field has no cell.
bool Board::IsTouchableByPowerup(PositionInfo pos) const {
    if (blockers_->HasCellAnomalyTouchableByPowerupAt(pos)) return true;
    const int cell = field_.CellIndexAt(pos);
    return cell >= 0 && ContainsTouchableByPowerupItem(cell);
}

bool Board::HasAnyTouchableByPowerup(std::span<const PositionInfo> region) const {
    return std::any_of(region.begin(), region.end(), [this](PositionInfo pos) { return IsTouchableByPowerup(pos); });
}

bool Board::IsClearingByImpaction(int cell) const {
    // ContainsMatchableItem also rejects -1, so it has to stay on the left of the cell access.
    return ContainsMatchableItem(cell) && !blockers_->HasConsumeThisMatchAnomalyAt(field_.Cell(cell).Pos);
}

bool Board::IsClearingByImpaction(PositionInfo pos) const { return IsClearingByImpaction(field_.CellIndexAt(pos)); }

bool Board::CanInsertAtCell(int cell) const { return cell >= 0 && blockers_->CanInsertAtPos(field_.Cell(cell).Pos); }

// A powerup counts as blocked when the cell refuses insertion; a blocker carried by the item
// itself is not looked at.
bool Board::ContainsNonBlockedPowerup(int cell) const {
    if (cell < 0) return false;
    const FieldItem* item = ItemInCell(cell);
    return item != nullptr && item->HasPowerup() && CanInsertAtCell(cell);
}

// The answer depends on the order: `one` holds the powerup and `two` must not hold a free one, so
// a caller that wants either direction asks twice. `two` may be empty, except for a LAMP, which
// needs a matchable item there.
bool Board::CanActivateSinglePowerupBySwap(int one, int two) const {
    if (!ContainsNonBlockedPowerup(one) || ContainsNonBlockedPowerup(two) || !CanInsertAtCell(two)) return false;
    return ItemInCell(one)->Powerup != PowerupKind::LAMP || ContainsMatchableItem(two);
}

bool Board::CanActivatePowerupsCompoBySwap(int one, int two) const {
    return ContainsNonBlockedPowerup(one) && ContainsNonBlockedPowerup(two);
}

bool Board::CanActivatePowerupBySwap(int one, int two) const {
    return CanActivateSinglePowerupBySwap(one, two) || CanActivatePowerupsCompoBySwap(one, two);
}

bool Board::HasNonBlockedPowerup(PositionInfo pos) const { return ContainsNonBlockedPowerup(field_.CellIndexAt(pos)); }

bool Board::HasNonBlockedPowerup() const {
    const auto cells = field_.CurWayCells();
    return std::any_of(cells.begin(), cells.end(), [this](int cell) { return ContainsNonBlockedPowerup(cell); });
}

int Board::CountNonBlockedPowerups() const {
    const auto cells = field_.CurWayCells();
    return static_cast<int>(
        std::count_if(cells.begin(), cells.end(), [this](int cell) { return ContainsNonBlockedPowerup(cell); }));
}

// Blocked powerups are included, unlike in CountNonBlockedPowerups, and a kind appears once for
// each item that has it.
void Board::SelectCurPowerupsKinds(std::vector<PowerupKind>& result) const {
    result.clear();
    for (int cell : field_.CurWayCells())
        if (const FieldItem* item = ItemInCell(cell); item != nullptr && item->HasPowerup())
            result.push_back(item->Powerup);
}

bool Board::IsUnlimitedItemAndAnomaly(const FieldItem& item) const {
    return !spawnTable_->IsLimitedItem(item.Id) && (!item.Blocker || !spawnTable_->IsLimitedAnomaly(item.Blocker->Id));
}

// The colour item must be unlimited, together with its blocker if it has one. An unlimited blocker
// on the item does not prevent placement.
bool Board::CanPlacePowerupAt(int cell) const {
    if (cell < 0) return false;
    const FieldItem* item = ItemInCell(cell);
    return item != nullptr && item->IsColourItem && IsUnlimitedItemAndAnomaly(*item) &&
           blockers_->CanInsertAtPos(field_.Cell(cell).Pos);
}

bool Board::CanAttachItemAnomaly(int cell) const {
    if (cell < 0) return false;
    const FieldItem* item = ItemInCell(cell);
    return item != nullptr && item->IsColourItem && !item->Blocker && !item->HasPowerup();
}

// The vector is indexed by id and starts at zero for each kind. An item with a blocker adds to two
// entries, its own and the blocker's, so the sum can exceed the number of items.
void Board::CalcCurrentItemsAndAnomaliesCount(std::vector<int>& result) const {
    result.assign(kinds_->Count(), 0);
    for (int cell : field_.CurWayCells()) {
        const FieldItem* item = ItemInCell(cell);
        if (item == nullptr) continue;
        ++result[static_cast<std::size_t>(item->Id)];
        if (item->Blocker) ++result[static_cast<std::size_t>(item->Blocker->Id)];
    }
}

// Each walk follows NextPos from a current spawn's cell until it reaches a
// current exit; the delivery items met on a successful walk get the share of
// their distance from the spawn over the walk's length.
void Board::CalcDeliveryPercentage(std::vector<std::pair<ItemHandle, float>>& result) {
    result.clear();
    deliveryVisited_.resize(static_cast<std::size_t>(field_.CellCount()), 0);
    for (const PositionInfo& spawn : field_.CurSpawnPositions()) {
        // A new stamp for each walk makes all earlier marks stale without clearing the vector.
        // When the counter wraps to 0, the value that means unvisited, the marks are cleared and
        // counting restarts at 1.
        if (++deliveryStamp_ == 0) {
            std::fill(deliveryVisited_.begin(), deliveryVisited_.end(), 0);
            deliveryStamp_ = 1;
        }
        deliveryOnWalk_.clear();
        PositionInfo p = spawn;
        int length = 0;
        for (int i = 0;; ++i) {
            const int cell = field_.CellIndexAt(p);
            // Leaving the cells or coming back to one already visited, as a portal loop can cause,
            // ends the walk with length 0, and its items are dropped.
            if (cell < 0 || deliveryVisited_[static_cast<std::size_t>(cell)] == deliveryStamp_) break;
            deliveryVisited_[static_cast<std::size_t>(cell)] = deliveryStamp_;
            if (const FieldItem* item = ItemInCell(cell); item != nullptr && item->Blocker && item->Blocker->IsDeliveryTarget())
                deliveryOnWalk_.emplace_back(field_.Cell(cell).CurrentItem, i);
            p = field_.Cell(cell).NextPos;
            if (field_.IsCurrentDestination(p)) {
                // Cell i is followed by the exit at i + 1, so the walk spans i + 2 cells. With
                // spawn, A, B and exit, the walk stops at i = 2 with length 4, and an item on B
                // gets 2 / 4 = 0.5. The exit cell itself is not searched for items.
                length = i + 2;
                break;
            }
        }
        if (length == 0) continue;
        for (const auto& [item, distance] : deliveryOnWalk_) {
            // Where walks from several spawns merge, an item keeps the share from the first
            // successful walk.
            const bool known = std::any_of(result.begin(), result.end(), [&](const auto& e) { return e.first == item; });
            if (!known) result.emplace_back(item, static_cast<float>(distance) / static_cast<float>(length));
        }
    }
}

void Board::CalcUnlockPercentage(std::vector<std::pair<int, float>>& result) const {
    result.clear();
    for (int i = 0, n = blockers_->UnlockableCount(); i < n; ++i) {
        const IBlockerStorage::Unlockable blocker = blockers_->UnlockableAt(i);
        // Single-cell blockers and those still fully locked are left out. A region of 4 with 3
        // locked gives (4 - 3) / 4 = 0.25.
        if (blocker.RegionSize > 1 && blocker.LockedCount < blocker.RegionSize)
            result.emplace_back(blocker.Key, static_cast<float>(blocker.RegionSize - blocker.LockedCount) /
                                                 static_cast<float>(blocker.RegionSize));
    }
}

// Needs a real cell index: unlike most predicates here, this one and CanFallTo do not accept -1.
bool Board::CanFallFrom(int cell) const {
    return ItemInCell(cell) != nullptr && blockers_->CanFallFromPos(field_.Cell(cell).Pos);
}

bool Board::CanFallTo(int cell) const {
    return ItemInCell(cell) == nullptr && blockers_->CanFallToPos(field_.Cell(cell).Pos);
}

// The field is checked first because a blocker storage may allow insertion at a position that has
// no cell.
bool Board::CanInsertAtPos(PositionInfo pos) const {
    return field_.HasWayCell(pos) && blockers_->CanInsertAtPos(pos);
}

}  // namespace Velmoran::Game::Match
