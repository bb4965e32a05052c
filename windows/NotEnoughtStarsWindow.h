#pragma once
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Tells the player that a task needs more stars; its OK button sends the
// player on to the next level through the map's play button.
class NotEnoughtStarsWindow : public GameWindow<NotEnoughtStarsWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> OKButton;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void OnOk();

protected:
    void OnCreate() override;
};

}  // namespace Velmoran::Game::UI
