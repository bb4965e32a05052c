#pragma once
#include <functional>
#include <string>

#include "app/scenes/GameScenes.h"
#include "game/SceneOutlets.h"
#include "platform/Application.h"
#include "platform/SceneManager.h"
#include "state/daily/DailyRewardsController.h"
#include "state/DefsController.h"
#include "state/progress/ProgressController.h"
#include "state/dialogues/DialoguesContoller.h"
#include "windows/GameWindowList.h"

namespace Testing {

// The game's scenes with the game's map scene, and the game's windows; a level
// scene only when one is given.
inline void RegisterMapScenes(Engine::SceneManager::Builder levelScene = {}) {
    Velmoran::RegisterGameScenes({.consentScreen = {},
                                  .titleScreen = {},
                                  .soundObjects = {},
                                  .mapScene = Velmoran::BuildBoundMapScene,
                                  .levelScene = std::move(levelScene)});
    Velmoran::Game::UI::RegisterGameWindows();
}

// The shipped first map, loaded on the game state there is (a fresh save
// without one) in a development build, whose operations win levels; then
// today's daily bonus is taken, so that it does not open again. `frames`
// runs the engine.
inline void LoadFirstMap(const std::function<void(int)>& frames) {
    Engine::Application::SetDevelopmentBuild(true);
    RegisterMapScenes();
    Engine::SceneManager::LoadScene("map_01");
    frames(30);
    Quenzal::State::DailyRewardsController::Instance()->SaveTimeAfterRewarded();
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
