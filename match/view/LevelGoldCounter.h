#pragma once
#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "platform/Component.h"

namespace Velmoran::Game::Match {

// The top panel's gold, a component on its label: it counts to every change
// of the balance (moves bought in the level among them), so whenever the
// gold half of the panel shows it shows what the player has.
class LevelGoldCounter final : public Engine::Component {
public:
    static constexpr float CountDuration = 1.0f;

    // Shows `gold` at once.
    void Show(int gold);
    // Counts from what it shows to `gold`.
    void CountTo(int gold);

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void OnBalanceChange(const Tovask::Events::Balance_Change& e);
    void OnHeldRewardsRelease(const Tovask::Events::HeldRewards_Release& e);
    void Display(int gold);

    int shown_ = 0;   // on the label now
    int target_ = 0;  // where the count ends
    Quenzal::Events::Subscription balanceChange_;
    Quenzal::Events::Subscription heldRewardsRelease_;
};

}  // namespace Velmoran::Game::Match
