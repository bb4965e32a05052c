#pragma once
#include "match/flow/LevelStarter.h"
#include "platform/SceneManager.h"

namespace Testing {

// The loaded level scene's starter, or null. The game hands the starter to
// what its level's builder makes; a test finds it in the scene.
inline Velmoran::Game::Match::LevelStarter* RunningLevel() {
    return Engine::FindFirstOfType<Velmoran::Game::Match::LevelStarter>();
}

}  // namespace Testing
