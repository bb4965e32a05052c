#pragma once
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "match/model/Field.h"
#include "match/model/Gravity.h"
#include "match/model/IBlockerStorage.h"
#include "match/model/ItemKinds.h"
#include "match/model/ItemStore.h"
#include "match/model/MatchFinder.h"
#include "match/model/Shuffle.h"
#include "match/model/SpawnTable.h"
#include "match/model/Timings.h"
#include "platform/Random.h"
#include "state/defs/level/LevelInfo.h"

namespace Velmoran::Game::Match {

// The board of one level as a plain model: the field, the items standing in
// its cells, the cell blockers' answers, and the board's own match finder and
// refill with their working storage. Nothing here draws or waits; every
// change is made at once and recorded as paths on the moved items.
//
// The definitions, kinds, spawn table and random stream belong to the level
// and must outlive the board. The board refers to itself from its finder and
// refill, so it is neither copied nor moved.
class Board {
public:
    Board(const State::LevelInfo& level, const State::LevelFieldInfo& field, const ItemKinds& kinds,
          const SpawnTable& spawnTable, Engine::RandomStream& logicRandom,
          std::unique_ptr<IBlockerStorage> blockers = nullptr);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    const State::LevelInfo& Level() const { return *level_; }
    Field& GetField() { return field_; }
    const Field& GetField() const { return field_; }
    ItemStore& Items() { return items_; }
    const ItemStore& Items() const { return items_; }
    const ItemKinds& Kinds() const { return *kinds_; }
    const SpawnTable& Spawns() const { return *spawnTable_; }
    const IBlockerStorage& Blockers() const { return *blockers_; }
    void SetBlockers(std::unique_ptr<IBlockerStorage> blockers);
    Engine::RandomStream& LogicRandom() { return *random_; }
    MatchFinder& Finder() { return finder_; }
    // The durations the refill's start delays follow.
    const Timings& GetTimings() const { return timings_; }
    void SetTimings(const Timings& timings) { timings_ = timings; }
    Gravity& GetGravity() { return gravity_; }
    Shuffle& GetShuffle() { return shuffle_; }

    // Items.
    // A new item of a registered kind, carrying its kind's built-in blocker;
    // logs "Can't create FieldItem with key = '<id>' custom selector: False"
    // and gives none for an id without kind.
    ItemHandle CreateItem(IdIndex id);
    ItemHandle CreatePowerup(PowerupKind kind) { return CreateItem(kinds_->PowerupId(kind)); }
    ItemBlocker MakeItemBlocker(IdIndex id) const;
    FieldItem* Item(ItemHandle handle) { return items_.Get(handle); }
    const FieldItem* Item(ItemHandle handle) const { return items_.Get(handle); }
    // The live item of a cell, or null.
    FieldItem* ItemInCell(int cell) { return items_.Get(field_.Cell(cell).CurrentItem); }
    const FieldItem* ItemInCell(int cell) const { return items_.Get(field_.Cell(cell).CurrentItem); }
    // Exchanges two cells' items; each moved item gets a one-step path to its new cell.
    void SwapItems(int one, int two);

    // Move hooks: a move's start forgets every item's last path length.
    void HandleMoveStart();
    // The view has played the recorded paths: spawn counters restart.
    void ResetSpawnCounters();

    // Items at positions (whole board).
    const FieldItem* TryGetItemAt(State::Common::PositionInfo pos) const {
        const int cell = field_.CellIndexAt(pos);
        return cell < 0 ? nullptr : ItemInCell(cell);
    }
    ItemHandle ItemHandleAt(State::Common::PositionInfo pos) const;
    // The item when it is a colour item.
    const FieldItem* TryGetMatchItemAt(State::Common::PositionInfo pos) const;
    IdIndex TryGetCurrentItemId(State::Common::PositionInfo pos) const {
        const FieldItem* item = TryGetItemAt(pos);
        return item == nullptr ? NoId : item->Id;
    }
    // The first cell (definition order) holding the item; -1 when none.
    int FindWayCellWithItem(ItemHandle item) const;
    template <class Selector>
    void FindCurrentCells(Selector selector, std::vector<int>& result) const {
        result.clear();
        for (int cell : field_.CurWayCells())
            if (selector(cell)) result.push_back(cell);
    }
    // The cells at the region's positions that exist.
    void SelectCells(std::span<const State::Common::PositionInfo> region, std::vector<int>& result) const;
    void GetMatchedCells(std::vector<MatchCells>& result);

    // Match and impact predicates on cells (-1: no cell).
    bool CanMatchAtCell(int cell) const;
    bool ContainsMatchableItem(int cell) const;
    bool ContainsTouchableByPowerupItemAnomaly(int cell) const;
    bool ContainsTouchableByPowerupItem(int cell) const;
    bool HasAnyTouchableByPowerupAnomaly(int cell) const;
    bool IsTouchableByPowerup(State::Common::PositionInfo pos) const;
    bool HasAnyTouchableByPowerup(std::span<const State::Common::PositionInfo> region) const;
    bool IsClearingByImpaction(int cell) const;
    bool IsClearingByImpaction(State::Common::PositionInfo pos) const;

    // Powerup predicates.
    bool CanInsertAtCell(int cell) const;
    bool ContainsNonBlockedPowerup(int cell) const;
    bool CanActivateSinglePowerupBySwap(int one, int two) const;
    bool CanActivatePowerupsCompoBySwap(int one, int two) const;
    bool CanActivatePowerupBySwap(int one, int two) const;
    bool HasNonBlockedPowerup(State::Common::PositionInfo pos) const;
    bool HasNonBlockedPowerup() const;
    int CountNonBlockedPowerups() const;
    void SelectCurPowerupsKinds(std::vector<PowerupKind>& result) const;

    // Placement and limits.
    bool IsUnlimitedItemAndAnomaly(const FieldItem& item) const;
    bool CanPlacePowerupAt(int cell) const;
    bool CanAttachItemAnomaly(int cell) const;
    // Some current cell holds a limited item that is a goal, or an item whose
    // limited blocker is a goal or a future goal.
    template <class IsItemGoal, class IsBlockerGoalOrFutureGoal>
    bool HasAnyGoalAndLimitedItemOrAnomaly(IsItemGoal isItemGoal, IsBlockerGoalOrFutureGoal isBlockerGoal) const {
        for (int cell : field_.CurWayCells()) {
            const FieldItem* item = ItemInCell(cell);
            if (item == nullptr) continue;
            if (spawnTable_->IsLimitedItem(item->Id) && isItemGoal(item->Id)) return true;
            if (item->Blocker && spawnTable_->IsLimitedAnomaly(item->Blocker->Id) && isBlockerGoal(item->Blocker->Id))
                return true;
        }
        return false;
    }

    // Counts and shares.
    // Items and item blockers of the current cells by id (a vector indexed by id).
    void CalcCurrentItemsAndAnomaliesCount(std::vector<int>& result) const;
    // The share of its way to an exit each delivery item has covered.
    void CalcDeliveryPercentage(std::vector<std::pair<ItemHandle, float>>& result);
    // The unlocked share of each multi-cell blocker that opens by unlocking.
    void CalcUnlockPercentage(std::vector<std::pair<int, float>>& result) const;

    // Fall predicates.
    bool CanFallFrom(int cell) const;
    bool CanFallTo(int cell) const;
    bool CanInsertAtPos(State::Common::PositionInfo pos) const;

private:
    const State::LevelInfo* level_;
    const ItemKinds* kinds_;
    const SpawnTable* spawnTable_;
    Engine::RandomStream* random_;
    Field field_;
    ItemStore items_;
    std::unique_ptr<IBlockerStorage> blockers_;
    Timings timings_;
    MatchFinder finder_;
    Gravity gravity_;
    Shuffle shuffle_;
    // Scratch of the delivery share.
    std::vector<std::pair<ItemHandle, int>> deliveryOnWalk_;
    std::vector<uint32_t> deliveryVisited_;  // per cell -> walk stamp
    uint32_t deliveryStamp_ = 0;
};

}  // namespace Velmoran::Game::Match
