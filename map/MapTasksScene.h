#pragma once
#include "map/MapElementsActivator.h"
#include "map/TaskManager.h"
#include "map/ZonesManager.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

struct MapTasks {
    ZonesManager& zones;
    TaskManager& tasks;
};

// The map's zones and tasks: their managers on the map's root, per zone a
// picture and its task objects on the canvas, and the tasks button beside
// the play button. `starsPanel` is the heads-up plate the paid stars fly from.
MapTasks AddMapTasks(Engine::GameObject& root, Engine::GameObject& canvas, MapElementsActivator& activator,
                         Engine::GameObject& starsPanel);

}  // namespace Velmoran::Game::Map
