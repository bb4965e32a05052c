/*
 * Runs one move from the first lock to the last check. Each entry point calls OnMoveStart, does
 * its own swap, activation or impact, lets HandleMatches cascade until the board is still, and
 * ends in OnMoveComplete, which either ends the level or unlocks the input. The steps await each
 * other in turn, so matches_ can be one list reused by all of them.
 */
#include "match/flow/MoveLoop.h"

#include "events/EventManager.h"
#include "events/records/BoardEvents.h"
#include "events/records/LevelEvents.h"
#include "match/flow/AnimateItems.h"
#include "match/flow/FlowWaits.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;

MoveLoop::MoveLoop(LevelContext& level, MatchStepFlow& steps, PossibleMove& possible, LevelFinale& finale,
                   std::function<bool(IdIndex)> isBlockerGoal)
    : level_(&level), steps_(&steps), possible_(&possible), finale_(&finale), isBlockerGoal_(std::move(isBlockerGoal)) {
    matches_.reserve(16);  // more matches than one step ever makes
}

// The lock comes first, so nothing fired from here can start a second move. Boosters pass false
// and leave the counter and its warning alone.
void MoveLoop::OnMoveStart(bool decCounter) {
    level_->lock.Set();
    level_->board.HandleMoveStart();
    level_->powerups.HandleMoveStart();
    if (decCounter) {
        EventManager::Fire(Tovask::Events::Level_DecMovesCounter{1});
        const bool warned = level_->moves.Dec(1, true);
        level_->view.ShowMoves(level_->moves.Value(), level_->moves.IsInfinityMoves());
        if (warned) {
            level_->view.ShowMovesWarning(true);
            EventManager::Fire(Tovask::Events::Level_MovesWarningShown{});
        }
    }
    EventManager::Fire(Tovask::Events::Start_Move{});
}

// The swap is not undone here: without a match the items stay swapped and the move is spent, so
// the caller has to settle beforehand whether it is allowed.
Engine::Routine MoveLoop::HandleSwap(int one, int two) {
    OnMoveStart(true);
    level_->board.SwapItems(one, two);
    co_await AnimateItems(*level_, level_->timings().SwapDuration);
    co_await HandleMatches();
    co_await OnMoveComplete();
}

Engine::Routine MoveLoop::ActivatePowerupBySwap(int one, int two) {
    OnMoveStart(true);
    const auto isPowerup = [&](int cell) {
        const FieldItem* item = level_->board.ItemInCell(cell);
        return item != nullptr && item->HasPowerup();
    };
    // Both are read before anything moves, while the cells still hold what the player swapped.
    const bool onePowerup = isPowerup(one);
    const bool twoPowerup = isPowerup(two);
    if (onePowerup && twoPowerup) {
        level_->blockers.HandleSpreadBySwap(one, two);
        co_await level_->powerups.ActivateComboBySwap(one, two);
    } else if (onePowerup) {
        co_await HandleSinglePowerupSwap(one, two);
    } else if (twoPowerup) {
        co_await HandleSinglePowerupSwap(two, one);
    }
    co_await RefillAndAnimate(*level_);
    co_await HandleMatches();
    co_await OnMoveComplete();
}

// After the swap the powerup stands in itemCell, which is why the last call names the cells in
// reverse: a powerup swapped from cell 12 to 13 fires at 13. The lamp target is noted before the
// swap, while itemCell still holds the other item.
Engine::Routine MoveLoop::HandleSinglePowerupSwap(int powerupCell, int itemCell) {
    level_->blockers.HandleSpreadBySwap(powerupCell, itemCell);
    level_->powerups.CasheForcedLampTarget(powerupCell, itemCell);
    level_->board.SwapItems(powerupCell, itemCell);
    co_await AnimateItems(*level_, level_->timings().SwapDuration);
    // One pass without a refill, as falling items could move the powerup off its cell before it
    // fires.
    co_await HandleMatchesOnce();
    co_await level_->powerups.ActivateSingleBySwap(itemCell, powerupCell);
}

Engine::Routine MoveLoop::ActivatePowerupByTap(int cell) {
    OnMoveStart(true);
    co_await level_->powerups.ActivateSingleByTap(cell);
    co_await RefillAndAnimate(*level_);
    co_await HandleMatches();
    co_await OnMoveComplete();
}

Engine::Routine MoveLoop::MatchItemsAfterBoosterUse(std::vector<State::Common::PositionInfo> region, float impactDelay) {
    OnMoveStart(false);
    co_await steps_->HandleImpactedCells(std::move(region), false, impactDelay);
    co_await RefillAndAnimate(*level_);
    co_await HandleMatches();
    co_await OnMoveComplete();
}

// Each refill can line up new matches, so the loop ends only when a search finds none.
Engine::Routine MoveLoop::HandleMatches() {
    while (true) {
        level_->board.GetMatchedCells(matches_);
        if (matches_.empty()) co_return;
        co_await steps_->HandleMatchedCells(matches_);
        co_await RefillAndAnimate(*level_);
    }
}

Engine::Routine MoveLoop::HandleMatchesOnce() {
    level_->board.GetMatchedCells(matches_);
    if (!matches_.empty()) co_await steps_->HandleMatchedCells(matches_);
}

// The sublevel switch comes before the end checks. Goals are tested before moves, so reaching the
// goal with the last move wins. Only the branch that plays on clears the lock; after either ending
// it stays set here.
Engine::Routine MoveLoop::OnMoveComplete() {
    co_await level_->blockers.HandleMoveComplete();
    level_->powerups.HandleMoveComplete();
    EventManager::Fire(Tovask::Events::Finish_Move{});
    if (IsSublevelSwitchDue()) {
        // Read before the switch, which changes the current index. Finishing sublevel 0 reports 0
        // as completed and 1 as started.
        const int finished = level_->board.GetField().CurSublevelInd();
        EventManager::Fire(Tovask::Events::Level_SublevelCompleted{finished});
        co_await StartNextSublevel(finished + 1);
        EventManager::Fire(Tovask::Events::Level_SublevelStarted{finished + 1});
    }
    if (level_->generator.HasWinStreakPowerups()) co_await level_->generator.PlaceWinStreakPowerups();
    if (level_->goals.IsAchieved()) {
        co_await finale_->FinishLevel(true);
    } else if (level_->moves.IsOver()) {
        co_await finale_->FinishLevel(false);
    } else {
        co_await possible_->EnsurePossibleMove();
        level_->lock.Clear();
    }
}

// Completed goals are not enough: the switch also waits while the board still holds goal items,
// goal blockers or the like that the query below reports. The last sublevel has nothing to switch
// to.
bool MoveLoop::IsSublevelSwitchDue() const {
    const Board& board = level_->board;
    const Field& field = board.GetField();
    if (field.IsLastSublevel() || !level_->goals.IsSublevelCompleted(field.CurSublevelInd())) return false;
    const auto isItemGoal = [&](IdIndex id) { return level_->goals.HasGoal(board.Kinds().Name(id)); };
    return !board.HasAnyGoalAndLimitedItemOrAnomaly(isItemGoal, isBlockerGoal_);
}

// Until the new sublevel is configured, every query and refill works on the
// finished one, so the powerups fired here stay within it.
Engine::Routine MoveLoop::StartNextSublevel(int index) {
    co_await level_->powerups.ActivateAll();
    co_await WaitSeconds(level_->timings().SublevelAfterComplete);
    level_->view.FocusOnSublevel(index, level_->timings().SublevelChangeMove);
    co_await WaitSeconds(level_->timings().SublevelChangeMove);
    level_->board.GetField().ConfigureSublevel(index);
}

}  // namespace Velmoran::Game::Match
