/*
 * Fills a pot with gold from won levels and empties it into the balance when its product is
 * bought. A level's end first tries to activate the bank and then adds the win's gold; the
 * purchase comes back through the effect set in Init. The shown flags, the overflow countdown and
 * the force-show timer sit beside the gold in state_, and taking the gold sets them back for the
 * next filling. Changes after loading end in OnStateChange, which fires the event and saves.
 */
#include "state/piggybank/PiggyBankController.h"

#include <algorithm>

#include "core/utils/Saturating.h"
#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/balance/BalanceController.h"
#include "state/defs/level/LevelResultInfo.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "state/map/MapElementsController.h"
#include "state/progress/ProgressController.h"
#include "state/purchases/PurchasesController.h"
#include "state/rewards/RewardController.h"

namespace Velmoran::State {

using Quenzal::State::Common::OffTimer;

void PiggyBankController::Init() {
    auto* purchases = PurchasesController::Instance();
    // The definitions are tested before Info() is called, because Info() dereferences their
    // instance.
    if (purchases == nullptr || DefsController::Instance() == nullptr || Info().PurchaseId.empty()) return;
    // The effect captures this, so it may run only while this controller lives.
    purchases->SetPurchaseEffect(Info().PurchaseId, [this](const std::string&) { TakeCollectedGold(); });
}

void PiggyBankController::Load(pugi::xml_node node) {
    state_ = PiggyBank::State{}.Load(node, Info().MaxGoldCollect, OVERFLOW_ANIMATIONS,
                                     static_cast<int>(Info().ForceShowIntervals.size()));
    PrevCollectedGold = state_.CollectedGold;
}

void PiggyBankController::Save(pugi::xml_node elem) { state_.Save(elem); }

const PiggyBankInfo& PiggyBankController::Info() { return DefsController::Instance()->Common().PiggyBank; }

void PiggyBankController::SetOpenedByUser() {
    state_.WasOpenedByUser = true;
    OnStateChange();
}

void PiggyBankController::OnLevelEnded(const LevelResultInfo& result) {
    CheckActivation();
    // A win that carries no attempt stats adds nothing to the pot.
    if (result.IsWon() && result.AttemptStats) OnLevelWon(*result.AttemptStats);
}

void PiggyBankController::CheckActivation() {
    if (IsActive()) return;
    const AccesibilityConditionInfo* rule = MapElementsController::GetConditionInfo(MapElementType::PIGGY_BANK_BUTTON);
    // A button without a rule, or with an empty one, does not hold the bank back.
    if (rule && !ProgressController::Instance()->IsDoneOrEmpty(*rule)) return;
    state_.IsActive = true;
    OnStateChange();
}

void PiggyBankController::OnLevelWon(const LevelAttemptStats& attempt) {
    if (!IsActive()) return;
    // A reward of zero leaves the state alone, so it causes no event and no save.
    if (const int gold = CalcGoldReward(attempt); gold > 0) AddCollectedGold(gold);
}

int PiggyBankController::CalcGoldReward(const LevelAttemptStats& attempt) {
    const LevelInfo* level = DefsController::Instance()->GetLevelInfoById(attempt.LevelId);
    const auto* rewards = RewardController::Instance();
    if (!level || !rewards) {
        Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::Defs, "{0} with id='{1}' not found!", "LevelInfo",
                                              attempt.LevelId);
        return 0;
    }
    return rewards->CalcRewardForLevel(attempt.Repeated, level->DifficultyLevel).HardCurrency() *
           Info().LevelRewardMultiplier;
}

void PiggyBankController::AddCollectedGold(int value) {
    const int old = state_.CollectedGold;
    // Both answers are taken before the gold changes; compared with the later ones they pick out
    // the addition that crosses a limit.
    const bool wasFull = IsFull();
    const bool couldBuy = CanBuy();
    // With a maximum of 100, a pot of 90 and a gain of 20, the pot stops at 100 and
    // PrevCollectedGold becomes 90, so the win window counts 10 coins.
    state_.CollectedGold = std::min(Quenzal::Utils::AddToCount(old, value), Info().MaxGoldCollect);
    PrevCollectedGold = old;
    const bool justFull = IsFull() && !wasFull;
    if (justFull) state_.OverflowAnimCountdown = OVERFLOW_ANIMATIONS;
    // The button shines again.
    if (justFull || (CanBuy() && !couldBuy)) state_.WasOpenedByUser = false;
    OnStateChange();
}

bool PiggyBankController::CheckShowCollectingAnimation() {
    if (!IsActive()) return false;
    return IsFull() ? CheckOverflowAnimCounter() : true;
}

bool PiggyBankController::CheckOverflowAnimCounter() {
    // After the pot becomes full the countdown runs from 5 to 0: five calls return true, later
    // ones false.
    if (!IsFull() || state_.OverflowAnimCountdown <= 0) return false;
    --state_.OverflowAnimCountdown;
    OnStateChange();
    return true;
}

bool PiggyBankController::IsAvailableToPurchase() {
    const auto* purchases = PurchasesController::Instance();
    return purchases != nullptr && purchases->IsAvailableToPurchase(Info().PurchaseId);
}

bool PiggyBankController::CheckForceShowCanBuy() {
    // WasShownCanBuy stays set until the gold is taken, so the next filling can open the window
    // again.
    if (!CanBuy() || state_.WasShownCanBuy) return false;
    state_.WasShownCanBuy = true;
    OnStateChange();
    return true;
}

bool PiggyBankController::CheckForceShowFull() {
    // An index of -1 means this full pot has not been shown yet, so the timer is not asked. From 0
    // on, the timer must have elapsed.
    if (!IsFull() || (state_.ForceShowFullIndex >= 0 && state_.ForceShowTimer.Check() <= 0)) return false;
    const auto& intervals = Info().ForceShowIntervals;
    if (intervals.empty()) {
        state_.ForceShowFullIndex = 0;
        // The zero timer never elapses and the index is no longer -1, so the test above refuses
        // further openings until the gold is taken.
        state_.ForceShowTimer = OffTimer::Zero();
    } else {
        // Kept at its place in the list, so it never runs past the int.
        state_.ForceShowFullIndex = static_cast<int>((static_cast<std::size_t>(state_.ForceShowFullIndex) + 1) %
                                                     intervals.size());
        state_.ForceShowTimer = OffTimer(intervals[static_cast<std::size_t>(state_.ForceShowFullIndex)]);
    }
    state_.WasOpenedByUser = false;
    // A used-up countdown gets one more win, so coins fly into the full pot once again.
    if (state_.OverflowAnimCountdown <= 0) state_.OverflowAnimCountdown = 1;
    OnStateChange();
    return true;
}

void PiggyBankController::TakeCollectedGold() {
    // The group holds back the saves made inside it, so the paid gold and the emptied pot are not
    // written separately.
    auto batch = Owner().BeginUnsaveGroup();
    if (auto* analytics = Outlet<IAnalytics>::Get()) analytics->GoldFlow(state_.CollectedGold, "gold_pot");
    // The gold is reported and paid out before it is set to zero below; the other order would pay
    // nothing.
    BalanceController::Instance()->AddBalance({0, state_.CollectedGold});
    PrevCollectedGold = 0;
    state_.CollectedGold = 0;
    state_.WasShownCanBuy = false;
    state_.WasOpenedByUser = false;
    state_.ForceShowFullIndex = -1;
    state_.ForceShowTimer = OffTimer::Zero();
    state_.OverflowAnimCountdown = 0;
    OnStateChange();
}

void PiggyBankController::OnStateChange() {
    Quenzal::Events::EventManager::Fire(Tovask::Events::PiggyBankChange{});
    Owner().Save();
}

}  // namespace Velmoran::State
