#pragma once
#include "common/BoosterName.h"
#include "platform/Component.h"
#include "windows/PreLoadingWindow.h"

namespace Velmoran::Game::UI {

// A loading tip about a booster, shown once the player has it opened.
class BoosterTip : public Engine::ClonableComponent<BoosterTip>, public PreLoadingWindow::ITip {
public:
    State::BoosterName kind = State::BoosterName::STARTUP_BOMB;

    Engine::GameObject& Value() override { return Object(); }
    bool IsReady() const override;
};

}  // namespace Velmoran::Game::UI
