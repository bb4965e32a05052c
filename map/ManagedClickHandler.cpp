#include "map/ManagedClickHandler.h"

namespace Velmoran::Game::Map {

void ManagedClickHandler::OnPointerClick(const Engine::PointerEventData&) {
    // A listener may add another while it is told.
    const auto listeners = click_;
    for (const auto& listener : listeners) listener();
}

}  // namespace Velmoran::Game::Map
