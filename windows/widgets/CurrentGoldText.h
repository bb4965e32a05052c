#pragma once
#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "windows/widgets/CurrencyText.h"

namespace Velmoran::Game::UI {

// The player's gold, counting to every change of the balance; gold still
// flying to it counts as it lands.
class CurrentGoldText : public Engine::ClonableComponent<CurrentGoldText, CurrencyText> {
public:
    int CurrentValue() const override;

protected:
    void Listen() override;
    void StopListening() override;

private:
    void OnBalanceChange(const Tovask::Events::Balance_Change& e);
    void OnHeldRewardsRelease(const Tovask::Events::HeldRewards_Release& e);

    Quenzal::Events::Subscription balanceChange_;
    Quenzal::Events::Subscription heldRewardsRelease_;
};

}  // namespace Velmoran::Game::UI
