#pragma once
#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "match/model/Board.h"
#include "match/model/IBlockerStorage.h"
#include "match/model/SlotStore.h"
#include "match/rules/blockers/BlockerTemplates.h"
#include "match/rules/blockers/BreakPriority.h"
#include "match/rules/blockers/CellBlocker.h"
#include "match/rules/blockers/IBlockerListener.h"
#include "state/defs/common/CommonInfo.h"
#include "state/defs/field/LevelAnomaliesInfo.h"

namespace Velmoran::Game::Match {

// The cell blocker of a cell that a hit or a question selects, or the item
// blocker of the cell's item; at most one is set.
struct PrimaryBlocker {
    CellBlockerHandle Cell;
    const ItemBlocker* Item = nullptr;
};

// The blocker manager of one board: keeps every cell blocker at the cells it
// covers, each cell's blockers stacked highest break order first; answers
// the board's questions about a cell; keeps the reservations of next layers
// about to appear; and tells its listener of every cell blocker that joins,
// breaks or is touched. Item blockers are not stored here: they ride on the
// board's items.
//
// The board, templates and definitions must outlive the manager; the board
// owns it as its blocker storage.
class BlockerManager final : public IBlockerStorage {
public:
    using PositionInfo = State::Common::PositionInfo;

    // Without a listener nobody hears the blockers.
    BlockerManager(Board& board, const BlockerTemplates& templates, const State::CommonInfo& common,
                   std::unique_ptr<IBlockerListener> listener = nullptr);
    // Makes the manager of `board`, hands it to the board as its blocker
    // storage and initialises it; the board's items are filled after this.
    static BlockerManager& InstallOn(Board& board, const BlockerTemplates& templates, const State::CommonInfo& common,
                                     std::unique_ptr<IBlockerListener> listener = nullptr);

    // Builds the break order and creates the level's own cell blockers; the
    // yarn a level starts with is shown grown.
    void Init();
    // Empties the storage, then creates each blocker in list order.
    void CreateCellAnomalies(std::span<const State::CellAnomalyInfo> infos);
    // Makes and registers a blocker at `pos`; none, after a logged error, for
    // an id without template or without definition.
    CellBlockerHandle TryCreateCellAnomaly(PositionInfo pos, const std::string& id);
    // Takes a broken blocker out of every cell's stack and tells the
    // listener; its object stays until Destroy, for its break animation.
    void OnCellAnomalyBreak(CellBlockerHandle handle);
    // The blocker's object is gone: its handle finds nothing from now on.
    void Destroy(CellBlockerHandle handle);
    // Reserves (and releases) the next layer of a breaking blocker at `pos`.
    void AddFutureSpawnInfo(PositionInfo pos, const State::AnomalyInfo& info);
    void RemoveFutureSpawnInfo(PositionInfo pos, const State::AnomalyInfo& info);
    // Tells the listener of a touch and lets the kinds that watch touches react.
    void OnCellAnomalyTouched(const CellBlocker& touched);

    Board& Owner() { return *board_; }
    const Board& Owner() const { return *board_; }
    const BreakPriority& Priority() const { return priority_; }
    const BlockerTemplates& Templates() const { return *templates_; }
    const State::AnomalyInfo* FindDefinition(const std::string& id) const;
    CellBlocker* Get(CellBlockerHandle handle) { return blockers_.Get(handle); }
    const CellBlocker* Get(CellBlockerHandle handle) const { return blockers_.Get(handle); }
    std::span<const CellBlockerHandle> AllCellAnomalies() const { return registered_; }

    // The board's questions.
    bool CanMatchAtPos(PositionInfo pos) const override;
    bool CanContainItemAtPos(PositionInfo pos) const override;
    bool CanInsertAtPos(PositionInfo pos) const override;
    bool CanFallToPos(PositionInfo pos) const override;
    bool CanFallFromPos(PositionInfo pos) const override;
    bool HasCellLocker(PositionInfo pos) const override;
    bool HasConsumeThisMatchAnomalyAt(PositionInfo pos) const override;
    bool HasConsumeExplosionAnomalyAt(PositionInfo pos) const override;
    bool HasCellAnomalyTouchableByPowerupAt(PositionInfo pos) const override;
    int UnlockableCount() const override;
    Unlockable UnlockableAt(int index) const override;

    // The stack of a cell, highest break order first; empty for a cell
    // without blockers.
    // Inline: the board's queries ask it for every cell they look at.
    std::span<const CellBlockerHandle> StackAt(PositionInfo pos) const {
        const int frame = FrameIndex(pos);
        if (frame < 0) return {};
        return stacks_[static_cast<std::size_t>(frame)];
    }
    template <std::predicate<const CellBlocker&> Selector>
    bool HasCellAnomalyAt(PositionInfo pos, Selector selector) const {
        return !TryGetPrimaryCellAnomalyAt(pos, selector).IsNone();
    }
    bool HasCellAnomalyAt(PositionInfo pos, const std::string& id) const;
    // The highest blocker of the stack that passes `selector`; none when none does.
    template <std::predicate<const CellBlocker&> Selector>
    CellBlockerHandle TryGetPrimaryCellAnomalyAt(PositionInfo pos, Selector selector) const {
        for (CellBlockerHandle h : StackAt(pos))
            if (selector(*Get(h))) return h;
        return {};
    }
    CellBlockerHandle TryGetPrimaryCellAnomalyAt(PositionInfo pos) const;
    template <class Selector>
    void FindCellAnomalies(PositionInfo pos, Selector selector, std::vector<CellBlockerHandle>& result) const {
        result.clear();
        for (CellBlockerHandle h : StackAt(pos))
            if (selector(*Get(h))) result.push_back(h);
    }
    // Cells of the blocker's region still under a cell locker of equal or
    // higher break order, or about to get one.
    int CalcLockedCellsCount(const CellBlocker& blocker) const;
    // No item locker of equal or higher break order than the item blocker lies at `pos`.
    bool IsUnlocked(PositionInfo pos, const ItemBlocker* item) const;

    // Item blockers.
    const std::string& ItemBlockerName(const ItemBlocker& item) const { return board_->Kinds().Name(item.Id); }
    int GetBreakOrder(const ItemBlocker* item) const;
    // The kind of an item blocker; null for an id without template.
    const ItemBlockerTemplate* ItemTemplate(const ItemBlocker& item) const;
    ItemBlockerFlags ItemFlags(const ItemBlocker& item) const;
    // The blocker of the item in the cell at `pos` when it passes `selector`.
    template <class Selector>
    const ItemBlocker* GetItemAnomalyAt(PositionInfo pos, Selector selector) const {
        const FieldItem* item = board_->TryGetItemAt(pos);
        if (item == nullptr || !item->Blocker) return nullptr;
        return selector(*item->Blocker) ? &*item->Blocker : nullptr;
    }
    // The cell blocker wins a tie of break order against the item blocker.
    template <class CellSelector, class ItemSelector>
    PrimaryBlocker GetPrimaryAnomalyAt(PositionInfo pos, CellSelector cellSelector, ItemSelector itemSelector) const {
        const ItemBlocker* item = GetItemAnomalyAt(pos, itemSelector);
        const CellBlockerHandle cell = TryGetPrimaryCellAnomalyAt(pos, cellSelector);
        if (cell && Get(cell)->BreakOrder - GetBreakOrder(item) >= 0) return {cell, nullptr};
        return {{}, item};
    }
    // The break order of what lies topmost at `pos` (-1 for nothing) is at
    // least that of `otherId`.
    bool HasAnomalyWithSameOrGreaterPriority(PositionInfo pos, const std::string& otherId) const;

    // The chest shakes with the candies inside, and shades them by how many lie there.
    void ShakeChest(CellBlocker& chest);
    // Counts down the pending growing-in of every yarn by a frame's duration.
    void AdvanceAppearances(float dt);
    // Every blocker of the stack plays its miss-tap reaction.
    void PlayMissTapAnim(PositionInfo pos);

private:
    int FrameIndex(PositionInfo pos) const {
        const Field& field = board_->GetField();
        if (pos.Col < 0 || pos.Row < 0 || pos.Col >= field.Cols() || pos.Row >= field.Rows()) return -1;
        return pos.Row * field.Cols() + pos.Col;
    }
    bool TryAddCellAnimaly(CellBlockerHandle handle);
    void RemoveCellAnomaly(CellBlockerHandle handle);
    template <class Test>
    bool AllAt(PositionInfo pos, Test test) const {
        for (CellBlockerHandle h : StackAt(pos))
            if (!test(*Get(h))) return false;
        return true;
    }
    void ShowCandiesAt(PositionInfo pos);

    Board* board_;
    const BlockerTemplates* templates_;
    const State::CommonInfo* common_;
    std::unique_ptr<IBlockerListener> listener_;
    BreakPriority priority_;
    SlotStore<CellBlocker, CellBlockerHandle> blockers_;
    std::vector<CellBlockerHandle> registered_;
    std::vector<std::vector<CellBlockerHandle>> stacks_;               // per frame position
    std::vector<std::vector<const State::AnomalyInfo*>> futureSpawn_;  // per frame position
};

}  // namespace Velmoran::Game::Match
