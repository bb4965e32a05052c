/*
 * Keeps a board's cell blockers in three places that must agree: the objects in blockers_, the
 * list of standing ones in registered_, and a stack of handles per field cell, sorted by break
 * order. Creation fills all three; a break takes the blocker out of the list and the stacks but
 * leaves the object, which Destroy ends. The board's questions read the stacks or the list, so a
 * broken blocker no longer affects them. Init has to run first, since it builds the break order
 * that sorts the stacks.
 */
#include "match/rules/blockers/BlockerManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/logging/Log.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::Common::PositionInfo;

BlockerManager::BlockerManager(Board& board, const BlockerTemplates& templates, const State::CommonInfo& common,
                               std::unique_ptr<IBlockerListener> listener)
    : board_(&board),
      templates_(&templates),
      common_(&common),
      listener_(std::move(listener)),
      blockers_(static_cast<std::size_t>(board.GetField().Cols() * board.GetField().Rows())) {
    // One entry per cell, laid out row by row: on a field 9 columns wide, column 2 of row 3 is
    // entry 3 * 9 + 2 = 29. FrameIndex relies on the field keeping the size it has here.
    const auto frame = static_cast<std::size_t>(board.GetField().Cols() * board.GetField().Rows());
    stacks_.resize(frame);
    futureSpawn_.resize(frame);
}

BlockerManager& BlockerManager::InstallOn(Board& board, const BlockerTemplates& templates,
                                          const State::CommonInfo& common,
                                          std::unique_ptr<IBlockerListener> listener) {
    auto owned = std::make_unique<BlockerManager>(board, templates, common, std::move(listener));
    // Taken before the move, which empties the pointer; the object itself stays where it is, so
    // the reference holds as long as the storage does.
    BlockerManager& manager = *owned;
    board.SetBlockers(std::move(owned));
    manager.Init();
    return manager;
}

void BlockerManager::Init() {
    // Has to precede creation: each blocker copies its order into BreakOrder once, and the stacks
    // are sorted by that copy.
    priority_ = BreakPriority(common_->AnomaliesBreakOrder);
    CreateCellAnomalies(board_->Level().Anomalies.CellAnomalies);
    for (CellBlockerHandle h : registered_) {
        CellBlocker& blocker = *Get(h);
        if (blocker.IsYarn()) blocker.Appeared = true;
    }
}

void BlockerManager::CreateCellAnomalies(std::span<const State::CellAnomalyInfo> infos) {
    // Walks a copy because Destroy erases from registered_, which would spoil a loop over the list
    // itself.
    for (CellBlockerHandle h : std::vector<CellBlockerHandle>(registered_)) Destroy(h);
    registered_.clear();
    for (auto& stack : stacks_) stack.clear();
    for (const State::CellAnomalyInfo& info : infos) TryCreateCellAnomaly(info.Pos, info.Id);
}

const State::AnomalyInfo* BlockerManager::FindDefinition(const std::string& id) const {
    return common_->Anomalies.Find(id);
}

CellBlockerHandle BlockerManager::TryCreateCellAnomaly(PositionInfo pos, const std::string& id) {
    const CellBlockerTemplate* templ = templates_->CreateCell(id);
    if (templ == nullptr) {
        Log::TraceError(LogTag::Match, "Can't create CellAnomaly with id='" + id + "'");
        return {};
    }
    // A blocker without definition would answer every question of its
    // definition with nothing; it is left out instead.
    const State::AnomalyInfo* info = FindDefinition(id);
    if (info == nullptr) {
        Log::TraceError(LogTag::Match, "Can't create CellAnomaly with id='" + id + "': it has no definition");
        return {};
    }
    CellBlocker blocker;
    blocker.Template = templ;
    blocker.Info = info;
    blocker.Pos = pos;
    blocker.BreakOrder = priority_.GetBreakOrder(id);
    // The region grows from pos towards higher columns and rows: a 2 by 2 blocker at column 3, row
    // 4 covers columns 3 and 4 of rows 4 and 5.
    for (int i = 0; i < templ->Width; ++i)
        for (int j = 0; j < templ->Height; ++j) blocker.Region.emplace_back(pos.Col + i, pos.Row + j);
    // A candy starts hidden unless a ChestId blocker already covers the cell; when that chest
    // arrives later, TryAddCellAnimaly shows the candy.
    if (blocker.IsCandy()) blocker.Visible = HasCellAnomalyAt(pos, ChestId);
    const CellBlockerHandle handle = blockers_.Create(std::move(blocker));
    if (!TryAddCellAnimaly(handle))
        Log::TraceErrorFormat(LogTag::Match, "Conflicted cell anomaly with id = '{0}' found at {1}", id, pos.ToString());
    return handle;
}

bool BlockerManager::TryAddCellAnimaly(CellBlockerHandle handle) {
    if (std::find(registered_.begin(), registered_.end(), handle) != registered_.end()) return false;
    registered_.push_back(handle);
    const CellBlocker& blocker = *Get(handle);
    for (const PositionInfo& cell : blocker.Region) {
        const int frame = FrameIndex(cell);
        if (frame < 0) continue;
        auto& stack = stacks_[static_cast<std::size_t>(frame)];
        // After the blockers of equal or higher order: ties keep their arrival order.
        const auto at = std::find_if(stack.begin(), stack.end(),
                                     [&](CellBlockerHandle h) { return Get(h)->BreakOrder < blocker.BreakOrder; });
        // Into a stack of orders 7, 5, 2 a new 5 goes before the 2, giving 7, 5, 5, 2 with the
        // newcomer beneath the older 5.
        stack.insert(at, handle);
    }
    if (blocker.Id() == ChestId) ShowCandiesAt(blocker.Pos);
    // Told last, so a listener that asks about the cells finds the blocker in place.
    if (listener_) listener_->OnSpawned(blocker);
    return true;
}

void BlockerManager::RemoveCellAnomaly(CellBlockerHandle handle) {
    std::erase(registered_, handle);
    // Needs a live handle, as the result of Get is used unchecked; both callers test it first.
    const CellBlocker& blocker = *Get(handle);
    for (const PositionInfo& cell : blocker.Region) {
        const int frame = FrameIndex(cell);
        if (frame < 0) {
            // The odd spelling is the line's own.
            Log::TraceErrorFormat(LogTag::Match, "Dublicated cell anomaly found at {0}", cell.ToString());
            continue;
        }
        std::erase(stacks_[static_cast<std::size_t>(frame)], handle);
    }
}

void BlockerManager::OnCellAnomalyBreak(CellBlockerHandle handle) {
    const CellBlocker* blocker = Get(handle);
    if (blocker == nullptr) return;
    RemoveCellAnomaly(handle);
    // The object outlives the removal, so the reference is good here, while the cell stacks no
    // longer show the blocker.
    if (listener_) listener_->OnBroken(*blocker);
}

void BlockerManager::Destroy(CellBlockerHandle handle) {
    if (Get(handle) == nullptr) return;
    // A stack must not keep a handle whose object is gone, because the stack loops dereference Get
    // without a test. A blocker that broke earlier has left the list already. The listener is not
    // told of this removal.
    if (std::find(registered_.begin(), registered_.end(), handle) != registered_.end()) RemoveCellAnomaly(handle);
    blockers_.Destroy(handle);
}

void BlockerManager::AddFutureSpawnInfo(PositionInfo pos, const State::AnomalyInfo& info) {
    const int frame = FrameIndex(pos);
    if (info.SpawnCellAnomalyId.empty() || frame < 0) return;
    if (const State::AnomalyInfo* next = FindDefinition(info.SpawnCellAnomalyId))
        futureSpawn_[static_cast<std::size_t>(frame)].push_back(next);
}

void BlockerManager::RemoveFutureSpawnInfo(PositionInfo pos, const State::AnomalyInfo& info) {
    const int frame = FrameIndex(pos);
    if (info.SpawnCellAnomalyId.empty() || frame < 0) return;
    const State::AnomalyInfo* next = FindDefinition(info.SpawnCellAnomalyId);
    auto& reserved = futureSpawn_[static_cast<std::size_t>(frame)];
    // Releases one entry, so calls must pair with AddFutureSpawnInfo. An id without definition
    // gives null, which is not stored and so is not found.
    if (const auto it = std::find(reserved.begin(), reserved.end(), next); it != reserved.end()) reserved.erase(it);
}

void BlockerManager::OnCellAnomalyTouched(const CellBlocker& touched) {
    if (listener_) listener_->OnTouched(touched);
    // A closed lid shows the candy inside at the moment it is hit.
    if (touched.Id() == ChestClosedId) ShowCandiesAt(touched.Pos);
    // A hit candy rocks the chest it lies in, provided the chest starts at the same cell and isn't
    // broken.
    if (touched.IsCandy())
        if (const CellBlockerHandle chest =
                TryGetPrimaryCellAnomalyAt(touched.Pos, [&](const CellBlocker& b) {
                    return b.Id() == ChestId && b.Pos == touched.Pos && !b.IsBreaked;
                }))
            ShakeChest(*Get(chest));
}

void BlockerManager::ShowCandiesAt(PositionInfo pos) {
    for (CellBlockerHandle h : StackAt(pos))
        if (CellBlocker& b = *Get(h); b.IsCandy() && b.Pos == pos) b.Visible = true;
}

void BlockerManager::ShakeChest(CellBlocker& chest) {
    ++chest.Shakes;
    int candies = 0;
    for (CellBlockerHandle h : StackAt(chest.Pos)) {
        CellBlocker& b = *Get(h);
        if (!b.IsCandy()) continue;
        ++candies;
        if (!b.IsBreaked) ++b.Shakes;
    }
    // An eighth per candy, so three give 0.375. Broken candies still in the stack count too,
    // though they don't shake.
    chest.CandiesShade = 0.125f * static_cast<float>(candies);
}


bool BlockerManager::CanMatchAtPos(PositionInfo pos) const {
    // True for an empty stack, and thus for a position off the field as well, since the bounds are
    // not checked here. The same holds for the four questions below.
    return AllAt(pos, [](const CellBlocker& b) { return b.Flags().CanMatchOnRegion; });
}

bool BlockerManager::CanContainItemAtPos(PositionInfo pos) const {
    return AllAt(pos, [](const CellBlocker& b) { return b.Info->CanContainItem; });
}

bool BlockerManager::CanInsertAtPos(PositionInfo pos) const {
    return AllAt(pos, [](const CellBlocker& b) { return b.Info->CanContainItem && b.Flags().CanInsertOnRegion; });
}

bool BlockerManager::CanFallToPos(PositionInfo pos) const {
    return AllAt(pos, [](const CellBlocker& b) { return b.Info->CanContainItem && b.Flags().CanFallToRegion; });
}

bool BlockerManager::CanFallFromPos(PositionInfo pos) const {
    return AllAt(pos, [](const CellBlocker& b) { return b.Info->CanContainItem && b.Flags().CanFallFromRegion; });
}

bool BlockerManager::HasCellLocker(PositionInfo pos) const {
    // The Has questions go the other way: an empty stack or a position off the field answers
    // false.
    return HasCellAnomalyAt(pos, [](const CellBlocker& b) { return b.Info->IsCellLocker; });
}

bool BlockerManager::HasConsumeThisMatchAnomalyAt(PositionInfo pos) const {
    return HasCellAnomalyAt(pos, [](const CellBlocker& b) { return b.Flags().IsConsumeThisMatch; });
}

bool BlockerManager::HasConsumeExplosionAnomalyAt(PositionInfo pos) const {
    return HasCellAnomalyAt(pos, [](const CellBlocker& b) { return b.Flags().IsConsumeExplosion; });
}

bool BlockerManager::HasCellAnomalyTouchableByPowerupAt(PositionInfo pos) const {
    return HasCellAnomalyAt(pos, [](const CellBlocker& b) { return b.Flags().IsTouchableByPowerup; });
}

bool BlockerManager::HasCellAnomalyAt(PositionInfo pos, const std::string& id) const {
    return HasCellAnomalyAt(pos, [&](const CellBlocker& b) { return b.Id() == id; });
}

CellBlockerHandle BlockerManager::TryGetPrimaryCellAnomalyAt(PositionInfo pos) const {
    const auto stack = StackAt(pos);
    return stack.empty() ? CellBlockerHandle{} : stack.front();
}

int BlockerManager::UnlockableCount() const {
    // Same list, order and test as UnlockableAt, so its indexes run from 0 to one below this count
    // while registered_ is unchanged.
    return static_cast<int>(std::count_if(registered_.begin(), registered_.end(), [&](CellBlockerHandle h) {
        return Get(h)->Flags().IsTouchableByUnlock;
    }));
}

IBlockerStorage::Unlockable BlockerManager::UnlockableAt(int index) const {
    for (CellBlockerHandle h : registered_) {
        const CellBlocker& b = *Get(h);
        // The index is lowered just for blockers that qualify. With 1, the first is skipped and
        // leaves 0, and the second is returned; an index past the last falls through to the
        // default result.
        if (!b.Flags().IsTouchableByUnlock || index-- > 0) continue;
        return {static_cast<int>(h.Index), static_cast<int>(b.Region.size()), CalcLockedCellsCount(b)};
    }
    return {};
}

int BlockerManager::CalcLockedCellsCount(const CellBlocker& blocker) const {
    int count = 0;
    for (const PositionInfo& cell : blocker.Region) {
        const int frame = FrameIndex(cell);
        if (frame < 0) continue;
        const auto& reserved = futureSpawn_[static_cast<std::size_t>(frame)];
        if (std::any_of(reserved.begin(), reserved.end(), [](const State::AnomalyInfo* i) { return i->IsCellLocker; }))
            return count + 1;
        // Equal order counts, so a blocker that is a cell locker itself is found on its own cells.
        // A cell adds one however many lockers lie on it.
        if (HasCellAnomalyAt(cell, [&](const CellBlocker& b) {
                return b.Info->IsCellLocker && b.BreakOrder >= blocker.BreakOrder;
            }))
            ++count;
    }
    return count;
}

bool BlockerManager::IsUnlocked(PositionInfo pos, const ItemBlocker* item) const {
    const int order = GetBreakOrder(item);
    return !HasCellAnomalyAt(pos, [&](const CellBlocker& b) { return b.Info->IsItemLocker && b.BreakOrder >= order; });
}

int BlockerManager::GetBreakOrder(const ItemBlocker* item) const {
    // -1 stands for no item blocker, and lets a cell blocker of order 0 win the comparison in
    // Winner and GetPrimaryAnomalyAt.
    return item == nullptr ? -1 : priority_.GetBreakOrder(ItemBlockerName(*item));
}

const ItemBlockerTemplate* BlockerManager::ItemTemplate(const ItemBlocker& item) const {
    return templates_->FindItem(ItemBlockerName(item));
}

ItemBlockerFlags BlockerManager::ItemFlags(const ItemBlocker& item) const {
    const ItemBlockerTemplate* templ = ItemTemplate(item);
    return templ == nullptr ? ItemBlockerFlags{} : FlagsOf(templ->Kind);
}

bool BlockerManager::HasAnomalyWithSameOrGreaterPriority(PositionInfo pos, const std::string& otherId) const {
    const PrimaryBlocker top =
        GetPrimaryAnomalyAt(pos, [](const CellBlocker&) { return true; }, [](const ItemBlocker&) { return true; });
    const int order = top.Cell ? Get(top.Cell)->BreakOrder : GetBreakOrder(top.Item);
    return order >= priority_.GetBreakOrder(otherId);
}

void BlockerManager::AdvanceAppearances(float dt) {
    for (CellBlockerHandle h : registered_) {
        CellBlocker& b = *Get(h);
        if (!b.TimeToAppear) continue;
        // With 0.5 left and frames of 0.2 the timer goes to 0.3 and 0.1, and the third frame ends
        // it. The unused part of that frame is dropped.
        if (*b.TimeToAppear > dt) {
            *b.TimeToAppear -= dt;
        } else {
            b.TimeToAppear.reset();
            b.Appeared = true;
        }
    }
}

void BlockerManager::PlayMissTapAnim(PositionInfo pos) {
    for (CellBlockerHandle h : StackAt(pos)) {
        CellBlocker& b = *Get(h);
        // A chain playing its break denies nothing.
        if (TraitsOf(b.Kind()).AnswersMissTap && !b.IsAnimPlaying) ++b.MissTaps;
    }
}

}  // namespace Velmoran::Game::Match
