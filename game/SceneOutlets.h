#pragma once
#include "platform/SceneManager.h"

namespace Velmoran {

// The map's objects, with the map holder, its task manager and its
// customization manager bound to the map's outlets while they live.
void BuildBoundMapScene();

// `build` followed by the level's starter bound to the auto-play and goals
// outlets while it lives.
Engine::SceneManager::Builder BoundLevelScene(Engine::SceneManager::Builder build);

}  // namespace Velmoran
