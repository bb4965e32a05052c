#pragma once
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Says that what the player asked for needs the store or the network; its
// continue button closes it, and nothing is retried.
class NoInternetConnectionWindow : public GameWindow<NoInternetConnectionWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> continueBtn;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void Hide();

protected:
    void OnCreate() override;
};

}  // namespace Velmoran::Game::UI
