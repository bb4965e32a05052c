#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace Velmoran::Game::Map::UI {

// Tells whoever the scene binds to Click that its object was clicked.
class ClickRelay : public Engine::Component, public Engine::PointerClickHandler {
public:
    std::vector<std::function<void()>> Click;

    void OnPointerClick(const Engine::PointerEventData& data) override;
};

}  // namespace Velmoran::Game::Map::UI
