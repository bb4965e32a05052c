#pragma once
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Tells how the daily bonus works, opened by a day that cannot be taken yet.
class IntroduceDailyBonusWindow : public GameWindow<IntroduceDailyBonusWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> okButton;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void Hide();

protected:
    void OnCreate() override;
};

}  // namespace Velmoran::Game::UI
