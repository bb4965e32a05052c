#pragma once
#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "windows/DailyOfferPanel.h"
#include "windows/GameWindow.h"
#include "windows/rewards/DailyRewardsView.h"

namespace Velmoran::Game::UI {

// The seven days of the daily login reward. It opens with its close button
// hidden and a call to tap the due day, and swaps the call for the close
// button once the day's reward has been taken, so it is left only after the
// claim and the player is told how.
class DailyBonusWindow : public GameWindow<DailyBonusWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::GameObject> tapPrompt;
    Engine::Ref<Rewards::DailyRewardsView> dailyRewardsView;
    // The day's offer under the days, shown until it is bought.
    Engine::Ref<DailyOfferPanel> dailyOffer;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void Show();
    void Hide();

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void OnDailyRewardCompleted(const Tovask::Events::DailyRewardCompleted&);

    Quenzal::Events::Subscription dailyRewardCompleted_;
};

}  // namespace Velmoran::Game::UI
