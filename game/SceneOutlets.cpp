/*
 * Builds the map and level scenes and binds their new objects to the outlets. The map is bound
 * right after it is built, the level from inside its `built` callback.
 */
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
#include "windows/links/StarterLevelFlow.h"

namespace Velmoran {

void BuildBoundMapScene() {
    // The holder just built, not the slot's instance: while a map reloads the
    // slot may still hold the holder of the map going away.
    auto& holder = Game::Map::BuildMapScene();
    State::BindWhileAlive<IMapScene>(holder);
    // Either manager may be absent, and its outlet is then not bound here.
    if (auto* tasks = holder.taskManager.Get()) State::BindWhileAlive<Game::UI::ITaskMap>(*tasks);
    if (auto* looks = holder.questCustomizationManager.Get())
        State::BindWhileAlive<Game::UI::ICustomizationMap>(*looks);
}

Engine::SceneManager::Builder BoundLevelScene(Game::Match::LevelSceneOptions options) {
    // The caller's `built` moves into the capture before the wrapper takes its place in the
    // options.
    options.built = [built = std::move(options.built)](Game::Match::LevelStarter& starter) {
        State::BindWhileAlive<ILevelAutoPlay>(starter);
        State::BindWhileAlive<State::ILevelGoals>(starter);
        auto& flow = starter.Object().AddComponent<Game::UI::StarterLevelFlow>();
        // Configured before it is bound, so whoever reaches the flow through its outlet finds its
        // starter set.
        flow.Configure(starter);
        State::BindWhileAlive<Game::UI::ILevelFlow>(flow);
        // Last, so the caller's callback can already use the outlets; an empty one is skipped.
        if (built) built(starter);
    };
    return Game::Match::LevelSceneBuilder(std::move(options));
}

}  // namespace Velmoran
