#pragma once
#include "app/IMapScene.h"
#include "map/MapHolder.h"
#include "map/MapScene.h"
#include "map/TaskManager.h"
#include "state/links/SceneOutlet.h"
#include "windows/links/ITaskMap.h"

namespace Testing {

// The map scene as the game builds it: the map's objects, with the map
// holder and its task manager bound to their outlets while they live.
inline void BuildBoundMapScene() {
    auto& holder = Velmoran::Game::Map::BuildMapScene();
    Velmoran::State::BindWhileAlive<Velmoran::IMapScene>(holder);
    if (auto* tasks = holder.taskManager.Get())
        Velmoran::State::BindWhileAlive<Velmoran::Game::UI::ITaskMap>(*tasks);
}

}  // namespace Testing
