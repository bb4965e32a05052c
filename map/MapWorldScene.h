#pragma once
#include "map/ScrollableCamera.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

struct MapWorld {
    Engine::GameObject& world;  // the parent of the map's own pictures
    ScrollableCamera& camera;
    Engine::GameObject& soonPlate;
};

// The map's world, several screens high, and the camera that looks at it,
// with the fog that lies where the zones' fog masks are: the meadow with its
// trees, the characters living on it and, above the last zone, the plate
// announcing more to come.
MapWorld AddMapWorld();

}  // namespace Velmoran::Game::Map
