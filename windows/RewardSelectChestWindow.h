#pragma once
#include <functional>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/defs/economy/SingleRewardItemInfo.h"
#include "windows/GameWindow.h"
#include "windows/rewards/ChestReward.h"
#include "windows/rewards/GetAndX2Button.h"

namespace Velmoran::Game::UI {

// The star chest opening: the closed chest with its open button (a tap on
// the chest opens it too), the opening with its skip button, then the get
// button, which closes the window, takes the chest's stars and grants the
// reward. A chest the stars do not pay for grants nothing. Kept alive
// between uses: every showing starts at the closed chest.
class RewardSelectChestWindow : public GameWindow<RewardSelectChestWindow> {
public:
    static constexpr float OPEN_SECONDS = 2;

    // Set on the template.
    Engine::Ref<Engine::Animator> animatorController;
    Engine::Ref<Rewards::GetAndX2Button> openButton;
    Engine::Ref<Engine::Button> chestButton;
    Engine::Ref<Engine::Label> greenButtonText;
    Engine::Ref<Engine::Button> SkipButton;
    Engine::Ref<Rewards::ChestReward> chestReward;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    // `onCloseWindow` (may be empty) runs when the player collects the chest.
    void Show(std::function<void()> onCloseWindow);
    void OpenChest();
    void OnSkipButtonClick();
    // The get button.
    void Hide();

protected:
    void OnCreate() override;

private:
    void ToClosedChest();
    Engine::Routine OfferGetButton();
    void SetGreenText(const char* key);
    void SetSkipEnabled(bool enabled);
    void BindOpen();

    std::function<void()> onCloseWindow_;
    State::SingleRewardItemInfo currentReward_;
};

}  // namespace Velmoran::Game::UI
