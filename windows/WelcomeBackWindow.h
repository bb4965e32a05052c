#pragma once
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "windows/GameWindow.h"
#include "windows/GiftRewardWindow.h"

namespace Velmoran::Game::UI {

// The welcome-back gift: the gift panel opens with the definitions' pack
// (paid as it opens, in one save with the gift's next interval); collecting
// flies the rewards and the window closes a second later.
class WelcomeBackWindow : public GameWindow<WelcomeBackWindow> {
public:
    static constexpr float HIDE_DELAY_SECONDS = 1;
    static constexpr const char* SOURCE = "welcome_back";

    // Set on the template.
    Engine::Ref<GiftRewardWindow> giftReward;

    void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(giftReward); }
    void Show();
    void OnMainButtonClick();

private:
    Engine::Routine HideLater();
};

}  // namespace Velmoran::Game::UI
