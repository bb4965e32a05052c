#pragma once
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Asks before the game is left from the map; confirming saves and quits.
class MapLeaveWindow : public GameWindow<MapLeaveWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> OKButton;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void OnOk();

protected:
    void OnCreate() override;
};

}  // namespace Velmoran::Game::UI
