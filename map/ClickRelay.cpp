#include "map/ClickRelay.h"

namespace Velmoran::Game::Map::UI {

void ClickRelay::OnPointerClick(const Engine::PointerEventData&) {
    // A listener may change the list while it is told.
    const auto listeners = Click;
    for (const auto& listener : listeners) listener();
}

}  // namespace Velmoran::Game::Map::UI
