#pragma once
#include <string>

#include "app/IMapScene.h"
#include "app/scenes/GameScenes.h"
#include "map/MapHolder.h"
#include "map/MapScene.h"
#include "map/TaskManager.h"
#include "state/DefsController.h"
#include "state/progress/ProgressController.h"
#include "state/dialogues/DialoguesContoller.h"
#include "state/links/SceneOutlet.h"
#include "windows/GameWindowList.h"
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

// The game's scenes with this map scene, and the game's windows; a level
// scene only when one is given.
inline void RegisterMapScenes(Engine::SceneManager::Builder levelScene = {}) {
    Velmoran::RegisterGameScenes({.consentScreen = {},
                                  .titleScreen = {},
                                  .soundObjects = {},
                                  .mapScene = BuildBoundMapScene,
                                  .levelScene = std::move(levelScene)});
    Velmoran::Game::UI::RegisterGameWindows();
}

// Wins the map's next `count` levels, a star each, as the level's end does.
inline void WinActiveLevels(int count) {
    auto* progress = Velmoran::State::ProgressController::Instance();
    for (int i = 0; i < count; ++i) {
        const std::string id = progress->GetActiveLevelId();
        Velmoran::State::LevelResultInfo result;
        result.Id = id;
        result.GoalsPercentage = 1;
        progress->OnLevelEnded(result, *Velmoran::State::DefsController::Instance()->GetLevelInfoById(id));
    }
}

// Every story dialogue of the definitions as shown, so that no dialogue
// holds the map's chain in a test of something else.
inline void ShowEveryDialogue() {
    auto* shown = Velmoran::State::DialoguesContoller::Instance();
    for (const auto& [id, dialogue] : Velmoran::State::DefsController::Instance()->Defs().Dialogues) shown->DialogueShown(id);
}

}  // namespace Testing
