#pragma once
#include "match/level/LevelScene.h"
#include "platform/SceneManager.h"

namespace Velmoran {

// The map's objects, with the map holder, its task manager and its
// customization manager bound to the map's outlets while they live.
void BuildBoundMapScene();

// The level scene built with `options`, its starter bound to the auto-play
// and goals outlets and, through a StarterLevelFlow beside it, to the
// windows' level-flow outlet while it lives; then handed to the options'
// `built`.
Engine::SceneManager::Builder BoundLevelScene(Game::Match::LevelSceneOptions options);

}  // namespace Velmoran
