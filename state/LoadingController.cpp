#include "state/LoadingController.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/SceneEvents.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "state/links/ISceneWindows.h"
#include "state/links/Outlet.h"
#include "state/templates/TemplatesController.h"

namespace Velmoran::State {
namespace {

void ReplaceByLoadingScene() {
    Engine::SceneManager::LoadScene(LoadingController::LOADING_SCENE);
    if (auto* templates = TemplatesController::Instance()) templates->ClearCache();
    // Frees what the scene that was left had cached (the memory manager's
    // clean-up, which lives above the game state).
    Engine::Resources::ClearCache();
}

}  // namespace

void LoadingController::LoadScene(const std::string& targetScene) {
    // The loading scene could never load it: the pre-loading window is taken
    // down again and the player stays in the current scene.
    if (!Engine::SceneManager::IsRegistered(targetScene)) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Loading,
                                        "LoadingController.LoadScene. No scene named '" + targetScene + "'");
        Quenzal::Events::EventManager::Fire(Tovask::Events::Loading_Finished{});
        return;
    }
    targetScene_ = targetScene;
    if (auto* windows = Outlet<ISceneWindows>::Get()) {
        windows->HideAllWindowsForce(ReplaceByLoadingScene);
        return;
    }
    ReplaceByLoadingScene();
}

}  // namespace Velmoran::State
