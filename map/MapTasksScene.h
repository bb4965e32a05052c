#pragma once
#include "map/MapElementsActivator.h"
#include "map/TaskManager.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

// The map's tasks: the task manager on the map's root, one table of task
// objects per zone on the canvas and the tasks button beside the play
// button. `starsPanel` is the heads-up plate the paid stars fly from.
TaskManager& AddMapTasks(Engine::GameObject& root, Engine::GameObject& canvas, MapElementsActivator& activator,
                         Engine::GameObject& starsPanel);

}  // namespace Velmoran::Game::Map
