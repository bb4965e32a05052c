#include "game/SceneOutlets.h"

#include <utility>

#include "app/IMapScene.h"
#include "app/road/ILevelAutoPlay.h"
#include "map/MapHolder.h"
#include "map/MapScene.h"
#include "map/TaskManager.h"
#include "match/flow/LevelStarter.h"
#include "state/links/ILevelGoals.h"
#include "state/links/SceneOutlet.h"
#include "windows/links/ICustomizationMap.h"
#include "windows/links/ITaskMap.h"

namespace Velmoran {

void BuildBoundMapScene() {
    // The holder just built, not the slot's instance: while a map reloads the
    // slot may still hold the holder of the map going away.
    auto& holder = Game::Map::BuildMapScene();
    State::BindWhileAlive<IMapScene>(holder);
    if (auto* tasks = holder.taskManager.Get()) State::BindWhileAlive<Game::UI::ITaskMap>(*tasks);
    if (auto* looks = holder.questCustomizationManager.Get())
        State::BindWhileAlive<Game::UI::ICustomizationMap>(*looks);
}

Engine::SceneManager::Builder BoundLevelScene(Engine::SceneManager::Builder build) {
    return [build = std::move(build)](Engine::Scene& scene) {
        build(scene);
        if (auto* starter = Game::Match::LevelStarter::Instance()) {
            State::BindWhileAlive<ILevelAutoPlay>(*starter);
            State::BindWhileAlive<State::ILevelGoals>(*starter);
        }
    };
}

}  // namespace Velmoran
