#include "windows/widgets/CurrentGoldText.h"

#include "events/EventManager.h"
#include "state/balance/BalanceController.h"
#include "state/rewards/RewardHold.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;

using State::RewardHold;

// Gold paid but still on its way to the counter is not counted yet.
int CurrentGoldText::CurrentValue() const {
    const auto* balance = State::BalanceController::Instance();
    return RewardHold::Shown(Rewards::RewardType::CURRENCY, balance ? balance->GetHardCurrency() : 0);
}

void CurrentGoldText::Listen() {
    balanceChange_ = EventManager::Subscribe<Tovask::Events::Balance_Change>(this, &CurrentGoldText::OnBalanceChange);
    heldRewardsRelease_ =
        EventManager::Subscribe<Tovask::Events::HeldRewards_Release>(this, &CurrentGoldText::OnHeldRewardsRelease);
}

void CurrentGoldText::StopListening() {
    balanceChange_.Reset();
    heldRewardsRelease_.Reset();
}

void CurrentGoldText::OnBalanceChange(const Tovask::Events::Balance_Change& e) {
    CountTo(RewardHold::Shown(Rewards::RewardType::CURRENCY, e.Balance.HardCurrency()));
}

// The coins have landed: the count starts now, not after the usual delay.
void CurrentGoldText::OnHeldRewardsRelease(const Tovask::Events::HeldRewards_Release&) { CountNow(CurrentValue()); }

}  // namespace Velmoran::Game::UI
