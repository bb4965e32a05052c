#pragma once
#include "platform/Component.h"
#include "windows/PreLoadingWindow.h"

namespace Velmoran::Game::UI {

// A loading tip that may always be shown.
class SimpleTip : public Engine::ClonableComponent<SimpleTip>, public PreLoadingWindow::ITip {
public:
    Engine::GameObject& Value() override { return Object(); }
    bool IsReady() const override { return true; }
};

}  // namespace Velmoran::Game::UI
