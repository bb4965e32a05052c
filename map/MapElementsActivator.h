#pragma once
#include <vector>

#include "map/MapButton.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "state/map/MapElementsController.h"

namespace Velmoran::Game::Map {

// The map's buttons by the element each one is, so the map can hide them all
// and show those the definitions let the player see.
class MapElementsActivator : public Engine::Component {
public:
    struct ElementSettings {
        State::MapElementsController::Elements Type;
        Engine::Ref<UI::MapButton> MapButton;
    };

    std::vector<ElementSettings> elements;

    void DisableAll(bool instant);
    // Shows every button whose element is ready.
    void TryActivateAll();
    static bool IsReady(State::MapElementsController::Elements type);
};

}  // namespace Velmoran::Game::Map
