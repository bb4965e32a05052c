/*
 * Carries a touched blocker from the hit to its last consequence. The hits of an event are
 * narrowed to a selection, one routine per selected cell blocker or item starts on the host, and
 * the returned routine waits for them. A cell blocker's routine touches it, waits, removes it,
 * creates the next layer and then touches what it had locked, which can run the same path again.
 * Item blockers, hit or delivered, meet in Credit, whose list of handles guards the goals.
 */
#include "match/pieces/blockers/BlockerTouchFlow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/logging/Log.h"
#include "match/rules/blockers/BlockerBreaks.h"
#include "platform/Time.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::Common::PositionInfo;

BlockerTouchFlow::BlockerTouchFlow(Engine::Component& host, BlockerManager& manager, YarnSpreading& spreading,
                                   IBlockerGoals& goals)
    : host_(&host), manager_(&manager), spreading_(&spreading), goals_(&goals), hits_(manager) {}

Engine::Routine BlockerTouchFlow::HandleMatch(std::span<const MatchedCell> matched,
                                              std::span<const ClearedItem> cleared) {
    return HandleTouchedAnomalies(hits_.SelectForMatch(matched, cleared));
}

Engine::Routine BlockerTouchFlow::HandleExplosion(std::span<const PositionInfo> region,
                                                  std::span<const ClearedItem> cleared, bool matched) {
    return HandleTouchedAnomalies(hits_.SelectForExplosion(region, cleared, matched));
}

// A plain function and not a coroutine: its loops run before it returns, so the selection passed
// in may be a temporary. The list of handles is borrowed from the pool here and given back by
// AwaitEach.
Engine::Routine BlockerTouchFlow::HandleTouchedAnomalies(const TouchSelection& touched) {
    std::vector<Engine::RoutineHandle> running = handleLists_.Take();
    for (CellBlockerHandle cell : touched.Cells) running.push_back(host_->StartRoutine(HandleTouch(cell)));
    for (const ItemTouch& item : touched.Items) running.push_back(host_->StartRoutine(HandleTouch(item.Pos, item.Item)));
    return AwaitEach(std::move(running));
}

// Each touch is awaited, also one over already: the event ends in the frame
// after its last touch.
Engine::Routine BlockerTouchFlow::AwaitEach(std::vector<Engine::RoutineHandle> running) {
    // The touches are already running, so waiting for them in turn costs the longest and not the
    // sum: touches of 0.3 s and 0.5 s end after about 0.5 s.
    for (const Engine::RoutineHandle& routine : running) co_await routine;
    running.clear();
    handleLists_.Return(std::move(running));
}

Engine::Routine BlockerTouchFlow::HandleTouch(CellBlockerHandle handle) {
    CellBlocker* blocker = manager_->Get(handle);
    // A handle can be out of date by the time its turn comes, since touches run side by side and
    // chains collect handles ahead. A blocker that is gone or already broken ends the touch here,
    // without a second credit.
    if (blocker == nullptr || blocker->IsBreaked) co_return;
    // The blocker leaves the storage during the flow: keep what the flow needs.
    const PositionInfo pos = blocker->Pos;
    // A reference that is still read after the blocker is destroyed below, so the info must
    // outlive the blocker.
    const State::AnomalyInfo& info = *blocker->Info;
    const std::vector<PositionInfo> region = info.IsCellLocker ? blocker->Region : std::vector<PositionInfo>{};
    Board& board = manager_->Owner();

    TouchCellBlocker(*manager_, *blocker, board.GetTimings(), board.LogicRandom());
    manager_->OnCellAnomalyTouched(*blocker);
    blocker = manager_->Get(handle);  // listeners may have added blockers
    if (blocker->IsBreaked) {
        goals_->Place(*blocker);
        manager_->OnCellAnomalyBreak(handle);
    }
    manager_->AddFutureSpawnInfo(pos, info);
    if (!info.SpawnItemId.empty()) SpawnItemAt(pos, info.SpawnItemId, true);

    const float breakSeconds = blocker->IsAnimPlaying ? blocker->BreakDuration : 0.0f;
    if (breakSeconds > 0.0f) co_await Engine::WaitForSeconds{breakSeconds};
    else co_await Engine::NextFrame{};
    manager_->Destroy(handle);

    // Withdraws what was announced before the wait, with the same position and info, just before
    // the real next layer is created.
    manager_->RemoveFutureSpawnInfo(pos, info);
    if (!info.SpawnCellAnomalyId.empty()) manager_->TryCreateCellAnomaly(pos, info.SpawnCellAnomalyId);
    if (info.IsItemLocker) co_await UnlockItemAt(pos);
    if (info.IsCellLocker) co_await UnlockCellsUnder(region);
}

Engine::Routine BlockerTouchFlow::UnlockItemAt(PositionInfo pos) {
    const ItemBlocker* item =
        manager_->GetItemAnomalyAt(pos, [&](const ItemBlocker& i) { return manager_->ItemFlags(i).IsBreaksAfterUnlock; });
    // Another locker may still hold the item; it is then left alone until a later unlock comes
    // through here.
    if (item == nullptr || !manager_->IsUnlocked(pos, item)) co_return;
    co_await HandleTouch(pos, manager_->Owner().ItemHandleAt(pos));
}

// Every cell the broken locker covered, not only its anchor: a picture lying
// under any of them opens once no cell of it is locked any more.
Engine::Routine BlockerTouchFlow::UnlockCellsUnder(std::vector<PositionInfo> region) {
    // Handles are collected first and touched afterwards, because a touch adds and removes
    // blockers. One blocker lying under two cells of the region is found twice but kept once, so
    // it gets a single touch.
    std::vector<CellBlockerHandle> unlocked;
    std::vector<CellBlockerHandle> found;
    for (const PositionInfo& cell : region) {
        manager_->FindCellAnomalies(
            cell,
            [&](const CellBlocker& b) {
                return b.Flags().IsTouchableByUnlock && manager_->CalcLockedCellsCount(b) == 0;
            },
            found);
        for (CellBlockerHandle h : found)
            if (std::find(unlocked.begin(), unlocked.end(), h) == unlocked.end()) unlocked.push_back(h);
    }
    for (CellBlockerHandle h : unlocked) co_await HandleTouch(h);
}

void BlockerTouchFlow::SpawnItemAt(PositionInfo pos, const std::string& itemId, bool logWhenFull) {
    Board& board = manager_->Owner();
    WayCell* cell = board.GetField().TryGetWayCell(pos);
    if (cell == nullptr || board.Item(cell->CurrentItem) != nullptr) {
        if (logWhenFull) Log::TraceErrorFormat(LogTag::Match, "Can't spawn item at {0}", pos.ToString());
        return;
    }
    cell->CurrentItem = board.CreateItem(board.Kinds().Find(itemId));
}

Engine::Routine BlockerTouchFlow::HandleTouch(PositionInfo from, ItemHandle itemHandle) {
    Board& board = manager_->Owner();
    const FieldItem* item = board.Item(itemHandle);
    if (item == nullptr || !item->Blocker) co_return;
    // A copy, because the item may lose its blocker or be destroyed before the credit at the end.
    const ItemBlocker blocker = *item->Blocker;
    // Looked up before the item is taken: afterwards no cell holds it, and the index is still
    // needed to place the item left behind. A negative index means the item lies in no cell.
    const int cell = board.FindWayCellWithItem(itemHandle);
    if (cell >= 0) board.GetField().Cell(cell).TakeItem();
    const ItemBlockerTemplate* templ = manager_->ItemTemplate(blocker);
    const bool leavesItem = blocker.Info != nullptr && !blocker.Info->SpawnItemId.empty();

    if (blocker.Info != nullptr && !blocker.Info->SpawnCellAnomalies.empty())
        spreading_->HandleSpreadByItemBlocker(from, *blocker.Info);
    if (templ != nullptr && templ->Kind == ItemBlockerType::Bubble) board.Item(itemHandle)->DetachItemBlocker();
    const float seconds =
        templ == nullptr ? 0.0f : ItemBlockerBreakDuration(templ->Kind, board.GetTimings(), board.LogicRandom());
    if (seconds > 0.0f) co_await Engine::WaitForSeconds{seconds};
    // A blocker that does not fly to the goal panel takes its item with it.
    if (templ != nullptr && templ->Kind != ItemBlockerType::Bubble && DontFlyInGoals(templ->Kind, leavesItem))
        board.Items().Destroy(itemHandle);

    Credit(blocker, itemHandle);
    if (leavesItem && cell >= 0) SpawnItemAt(board.GetField().Cell(cell).Pos, blocker.Info->SpawnItemId, false);
}

Engine::Routine BlockerTouchFlow::HandleDelivered(ItemBlocker blocker, ItemHandle itemHandle) {
    Board& board = manager_->Owner();
    // Its goal flight starts once its last step through the exit has been
    // shown; an item already gone has nothing left to show.
    const auto shown = [&board, itemHandle] {
        const FieldItem* item = board.Item(itemHandle);
        return item == nullptr || item->Path.Steps.empty();
    };
    if (!shown()) {
        float waited = 0.0f;
        // The item is looked up afresh each frame, so one destroyed meanwhile also ends the wait.
        // At 0.02 s a frame the limit of 5 s is reached after about 250 frames.
        while (!shown() && waited < DeliveryShowTimeout) {
            co_await Engine::NextFrame{};
            waited += Engine::Time::DeltaTime();
        }
        if (!shown())
            Log::TraceErrorFormat(LogTag::Match, "Delivered item of '{0}' still moving after {1} s; credited anyway",
                                  manager_->ItemBlockerName(blocker), std::to_string(DeliveryShowTimeout));
    }
    Credit(blocker, itemHandle);
}

// The handle serves as the item's identity, so it works even when the item is already destroyed.
// An item that is hit and also delivered reaches this twice and counts once.
void BlockerTouchFlow::Credit(const ItemBlocker& blocker, ItemHandle item) {
    if (std::find(credited_.begin(), credited_.end(), item) != credited_.end()) return;
    credited_.push_back(item);
    goals_->Place(blocker, item);
}

}  // namespace Velmoran::Game::Match
