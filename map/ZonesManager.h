#pragma once
#include <vector>

#include "map/ZoneHolder.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Map {

// The zone views of the map, one per zone of the current map in the
// definitions' order.
class ZonesManager : public Engine::Component {
public:
    // Set in the scene.
    std::vector<Engine::Ref<ZoneHolder>> zoneHolders;

    // Binds every view with a saved zone; a count that differs from the
    // map's zones raises std::runtime_error.
    void Setup();
    // Step of the map's start-up chain: each bound zone in turn.
    Engine::Routine UpdateState();
};

}  // namespace Velmoran::Game::Map
