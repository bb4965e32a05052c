#pragma once
#include <functional>

#include "events/Subscription.h"
#include "events/records/StateEvents.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Sells a refill of the lives for gold, or one life for a rewarded video.
// Either success hides the window and then runs the opener's callback (the
// start-level window starts its level with it); lives that fill up by
// themselves meanwhile only hide it.
class BuyLivesWindow : public GameWindow<BuyLivesWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Label> priceText;
    Engine::Ref<Engine::Button> buyButton, rewardButton;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show(std::function<void()> onBuySuccess = {});
    void OnBuyButtonClick();
    void OnWatchVideo();

protected:
    void OnCreate() override;
    void OnRemoved() override;

private:
    void OnSuccess();
    void OnLivesCountChange(const Quenzal::Events::Lives_CountChange&);
    void Hide();

    std::function<void()> onSuccess_;
    Quenzal::Events::Subscription livesCountChange_;
};

}  // namespace Velmoran::Game::UI
