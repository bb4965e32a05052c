#pragma once
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Tells the player that a purchase failed or was cancelled; its button closes it.
class InapCancelWindow : public GameWindow<InapCancelWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> okButton;

    void RemapAfterClone(const Engine::CloneMap& map) override;

protected:
    void OnCreate() override;

private:
    void Hide();
};

}  // namespace Velmoran::Game::UI
