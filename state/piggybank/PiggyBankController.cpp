#include "state/piggybank/PiggyBankController.h"

#include <algorithm>

#include "core/utils/Saturating.h"
#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/defs/level/LevelResultInfo.h"
#include "state/map/MapElementsController.h"
#include "state/progress/ProgressController.h"
#include "state/rewards/RewardController.h"

namespace Velmoran::State {

void PiggyBankController::Load(pugi::xml_node node) {
    state_ = PiggyBank::State{}.Load(node, Info().MaxGoldCollect, OVERFLOW_ANIMATIONS);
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
    if (result.IsWon() && result.AttemptStats) OnLevelWon(*result.AttemptStats);
}

void PiggyBankController::CheckActivation() {
    if (IsActive()) return;
    const AccesibilityConditionInfo* rule = MapElementsController::GetConditionInfo(MapElementType::PIGGY_BANK_BUTTON);
    if (rule && !ProgressController::Instance()->IsDoneOrEmpty(*rule)) return;
    state_.IsActive = true;
    OnStateChange();
}

void PiggyBankController::OnLevelWon(const LevelAttemptStats& attempt) {
    if (!IsActive()) return;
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
    const bool wasFull = IsFull();
    const bool couldBuy = CanBuy();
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
    if (!IsFull() || state_.OverflowAnimCountdown <= 0) return false;
    --state_.OverflowAnimCountdown;
    OnStateChange();
    return true;
}

void PiggyBankController::OnStateChange() {
    Quenzal::Events::EventManager::Fire(Tovask::Events::PiggyBankChange{});
    Owner().Save();
}

}  // namespace Velmoran::State
