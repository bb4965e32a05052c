/*
 * Gathers the current runtime's scenes into a list of its own, which later loads don't change.
 */
#include "platform/internal/SceneWalk.h"

#include "platform/internal/RuntimeImpl.h"

namespace Engine {

std::vector<Scene*> ScenesInTreeOrder() {
    auto& scenes = Runtime::Current().impl().scenes;
    auto out = scenes.LoadedScenes();
    out.push_back(&scenes.Persistent());
    return out;
}

}  // namespace Engine
