#pragma once
#include <string>

#include "platform/Component.h"
#include "windows/PreLoadingWindow.h"

namespace Velmoran::Game::UI {

// A loading tip about a powerup, shown once its tutorial is finished.
class PowerupTip : public Engine::ClonableComponent<PowerupTip>, public PreLoadingWindow::ITip {
public:
    std::string boosterTutorialId;

    Engine::GameObject& Value() override { return Object(); }
    bool IsReady() const override;
};

}  // namespace Velmoran::Game::UI
