#pragma once
#include "platform/Component.h"

namespace Velmoran::Game::UI {

// Opens the map's settings window.
class SettingsButton : public Engine::ClonableComponent<SettingsButton> {
public:
    void OnPress();

protected:
    void OnCreate() override;
};

}  // namespace Velmoran::Game::UI
