#pragma once
#include "map/MapElementsActivator.h"
#include "map/PetsManager.h"
#include "map/QuestCustomizationManager.h"
#include "map/QuestsManager.h"
#include "map/ScrollableCamera.h"
#include "map/TaskManager.h"
#include "map/ZonesManager.h"
#include "platform/GameObject.h"

namespace Velmoran::Game::Map {

struct MapTasks {
    ZonesManager& zones;
    QuestsManager& quests;
    TaskManager& tasks;
    PetsManager& pets;
    QuestCustomizationManager& customizations;
};

// The map's zones, quests, tasks and pets: their managers on the map's root;
// in the world, per zone its ground, fog mask, task objects, caged pets, quests and level road;
// and the tasks button beside the play button on the canvas. `starsPanel`
// is the heads-up plate the paid stars fly from; `camera` looks at the tasks.
MapTasks AddMapTasks(Engine::GameObject& root, Engine::GameObject& world, ScrollableCamera& camera,
                     Engine::GameObject& canvas, MapElementsActivator& activator, Engine::GameObject& starsPanel);

}  // namespace Velmoran::Game::Map
