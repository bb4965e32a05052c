/*
 * Keeps the number on a label in step with the player's hard currency. Both event handlers pass
 * the balance through RewardHold::Shown and hand the result to CountTo, which runs a tween, while
 * Show skips the tween. Either way the label is written in Display, which also records the number
 * in shown_, so the next count starts from what is on screen.
 */
#include "match/view/LevelGoldCounter.h"

#include <string>

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "state/balance/BalanceController.h"
#include "state/rewards/RewardHold.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;

void LevelGoldCounter::OnCreate() {
    Component::OnCreate();
    balanceChange_ = EventManager::Subscribe<Tovask::Events::Balance_Change>(this, &LevelGoldCounter::OnBalanceChange);
    heldRewardsRelease_ =
        EventManager::Subscribe<Tovask::Events::HeldRewards_Release>(this, &LevelGoldCounter::OnHeldRewardsRelease);
}

void LevelGoldCounter::OnRemoved() {
    balanceChange_.Reset();
    heldRewardsRelease_.Reset();
    Component::OnRemoved();
}

// Gold paid but still flying to the panel counts once it lands.
void LevelGoldCounter::OnBalanceChange(const Tovask::Events::Balance_Change& e) {
    CountTo(State::RewardHold::Shown(Rewards::RewardType::CURRENCY, e.Balance.HardCurrency()));
}

void LevelGoldCounter::OnHeldRewardsRelease(const Tovask::Events::HeldRewards_Release&) {
    // The release event is not read: the amount comes from the controller, and without one the
    // label keeps its number.
    if (const auto* balance = State::BalanceController::Instance())
        CountTo(State::RewardHold::Shown(Rewards::RewardType::CURRENCY, balance->GetHardCurrency()));
}

void LevelGoldCounter::Show(int gold) {
    // A count still running would overwrite `gold` at its next step, so it is stopped first.
    Engine::Tweens::Kill(*this);
    target_ = gold;
    Display(gold);
}

void LevelGoldCounter::CountTo(int gold) {
    // This compares with the end of the count, not the number on the label: a second event for 120
    // during a count to 120 lets it run on instead of restarting its full second.
    if (gold == target_) return;
    Engine::Tweens::Kill(*this);
    target_ = gold;
    Engine::Ref<LevelGoldCounter> self(this);
    auto tween = Engine::Tweens::To<float>(
        [self] { return self.Get() ? static_cast<float>(self->shown_) : 0.0f; },
        [self](float value) {
            // The cast drops the fraction, so 99.7 on the way up shows as 99.
            if (auto* counter = self.Get()) counter->Display(static_cast<int>(value));
        },
        static_cast<float>(gold), CountDuration);
    // Ties the tween to this component, which is how Kill(*this) finds it.
    tween->SetTarget(*this);
}

void LevelGoldCounter::Display(int gold) {
    shown_ = gold;
    if (auto* label = Object().GetComponent<Engine::Label>()) label->SetText(std::to_string(gold));
}

}  // namespace Velmoran::Game::Match
