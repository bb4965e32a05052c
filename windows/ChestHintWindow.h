#pragma once
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Tells the player how the star chest fills: one star for every level won
// for the first time, and how many are still missing. Its OK button closes it.
class ChestHintWindow : public GameWindow<ChestHintWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Label> starsLeftText;
    Engine::Ref<Engine::Button> okButton;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void Show();

protected:
    void OnCreate() override;

private:
    void Close();
};

}  // namespace Velmoran::Game::UI
