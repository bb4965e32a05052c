#pragma once
#include <vector>

#include "map/PetHolder.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Map {

// The caged pets of the map.
class PetsManager : public Engine::Component {
public:
    // Set in the scene.
    std::vector<Engine::Ref<PetHolder>> petHolders;

    // Every pet set up in list order.
    void Setup();
    // Step of the map's start-up chain: each pet in turn.
    Engine::Routine UpdateState();
};

}  // namespace Velmoran::Game::Map
