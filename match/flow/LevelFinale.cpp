/*
 * Runs the end of a level and the way on from it. FinishLevel waits for the goal flights, then
 * splits: a loss stops at the add-moves offer with its result not yet recorded, while a win plays
 * the final animation, applies the reward, records the result and opens the win window. After the
 * offer, OnSuccessBuyMoves adds moves and later unlocks input, or ShowRestartLevelWindow records
 * the loss. The animation runs its powerups as a second routine beside a frame loop that ends on
 * completion, a press or the timeout.
 */
#include "match/flow/LevelFinale.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/BoardEvents.h"
#include "events/records/LevelEvents.h"
#include "match/flow/FlowWaits.h"
#include "platform/Time.h"
#include "state/balance/BalanceController.h"
#include "state/level/LevelController.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;
using State::LevelController;

namespace {

// The finale's frame loop gives up after this long without its end.
constexpr float FinaleTimeout = 120.0f;

}  // namespace

LevelFinale::LevelFinale(LevelContext& level, GoalCredits& credits, PossibleMove& possible, ILevelWindows& windows,
                         std::function<void()> closeSaveBatch)
    : level_(&level), credits_(&credits), possible_(&possible), windows_(&windows),
      closeSaveBatch_(std::move(closeSaveBatch)) {}

Engine::Routine LevelFinale::FinishLevel(bool win) {
    EventManager::Fire(Tovask::Events::Level_Completed{win});
    co_await credits_->WaitForAnimComplete();
    LevelController& levels = *LevelController::Instance();
    const State::LevelResultInfo result = levels.GetCurrentLevelResult(win);
    if (!win) {
        level_->view.ShowMoneyPanel();
        windows_->ShowAddMoves(*result.AttemptStats);
        co_return;
    }
    levelWon_ = true;
    // Read before the animation, which sets off powerups and takes moves off the counter: with 5
    // moves left the controller gets 5, even if the finale brings the counter to 0. Infinite moves
    // count as 0.
    std::vector<PowerupKind> remaining;
    level_->board.SelectCurPowerupsKinds(remaining);
    levels.SetRemainingValues(remaining, level_->moves.IsInfinityMoves() ? 0 : level_->moves.Value());
    co_await WonLevelFinalAnimation();
    levels.ApplyRewardForRemaining();
    // Taken after the reward for what remained but before FinishLevel records the win, so the
    // window starts from the balance that already holds that reward.
    const State::Common::PriceInfo balanceBefore = State::BalanceController::Instance()->GetBalance();
    const int starsBefore = State::ProgressController::Instance()->GetStarsOnCurrentMap();
    levels.FinishLevel(result);
    windows_->ShowLevelWin(*result.AttemptStats, balanceBefore, starsBefore);
    closeSaveBatch_();
}

Engine::Routine LevelFinale::WonLevelFinalAnimation() {
    const float overlayIn = level_->view.ShowFinalOverlay();
    const int movesLeft = level_->moves.IsInfinityMoves() ? 0 : level_->moves.Value();
    PowerupPlacement finalPowerups = level_->generator.CalcFinalPowerups(movesLeft);
    level_->blockers.BreakItemBlockersAfterWin();
    // This flag lives in this coroutine's frame and FinalPowerupsAnim writes it by reference, so
    // that routine must be stopped before this one returns.
    bool completed = false;
    Engine::RoutineHandle powerups = level_->Start(FinalPowerupsAnim(std::move(finalPowerups), completed));
    co_await WaitSeconds(overlayIn);
    level_->view.ShowMoneyPanel();
    if (level_->board.CountNonBlockedPowerups() > 0 && !completed) level_->view.ShowTapToSkip();
    const double deadline = Engine::Time::TimeSinceStart() + FinaleTimeout;
    // Presses are polled only from here, so one made while the overlay came in does not skip; the
    // 120 seconds also start here.
    while (!completed && !AnyPressThisFrame()) {
        if (Engine::Time::TimeSinceStart() >= deadline) {
            Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Match, "The final powerups timed out");
            break;
        }
        co_await Engine::NextFrame{};
    }
    powerups.Stop();
    level_->view.HideFinalOverlay();
}

Engine::Routine LevelFinale::FinalPowerupsAnim(PowerupPlacement finalPowerups, bool& completed) {
    co_await level_->generator.PlaceFinalPowerups(std::move(finalPowerups), [this](int moves) { TakeFinalMoves(moves); });
    level_->view.AnimateFakeGoldChange(LevelController::Instance()->CalcRewardForRemaining().HardCurrency());
    co_await level_->powerups.ActivateAll();
    co_await WaitSeconds(level_->timings().AfterFinalPowerups);
    // Reached only when the routine runs to its end; after a skip, some moves may still be on the
    // counter.
    completed = true;
}

void LevelFinale::TakeFinalMoves(int moves) {
    level_->moves.Dec(moves, false);
    level_->view.ShowMoves(level_->moves.Value(), level_->moves.IsInfinityMoves());
    level_->view.ShowMovesWarning(false);
}

void LevelFinale::OnSuccessBuyMoves(int movesValue, int price, const std::vector<PowerupKind>& bonusPowerups) {
    EventManager::Fire(Tovask::Events::Level_ExtraMovesAdded{movesValue});
    // The spend is reported after it, so the event quotes the balance left.
    State::BalanceController::Instance()->SubBalance(State::Common::PriceInfo::FromHardCurrency(price));
    if (auto* analytics = State::Outlet<State::IAnalytics>::Get()) analytics->GoldFlow(price, "moves_buy");
    level_->moves.Inc(movesValue);
    level_->view.ShowMoves(level_->moves.Value(), level_->moves.IsInfinityMoves());
    level_->view.ShowGoalsPanel();
    level_->Start(ApplyBonusPowerupsThenUnlockInput(bonusPowerups));
}

// Takes the vector by value because the coroutine can outlive the caller's reference. Input
// unlocks last, once the powerups are placed and EnsurePossibleMove has ended.
Engine::Routine LevelFinale::ApplyBonusPowerupsThenUnlockInput(std::vector<PowerupKind> bonusPowerups) {
    if (!bonusPowerups.empty()) co_await level_->generator.PlaceBonusPowerups(std::move(bonusPowerups));
    co_await possible_->EnsurePossibleMove();
    level_->lock.Clear();
}

void LevelFinale::ShowRestartLevelWindow(const std::string& levelName, const std::vector<State::BoosterName>& boosters) {
    LevelController* levels = LevelController::Instance();
    // Comes before the name check, so the loss is recorded even for an empty name; a level no
    // longer active is not recorded again.
    if (levels != nullptr && levels->IsLevelActive()) levels->FinishLevel(false);
    if (levelName.empty()) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Match, "ShowRestartLevelWindow no active level");
        return;
    }
    windows_->ShowRestartLevel(levelName, boosters);
}

}  // namespace Velmoran::Game::Match
