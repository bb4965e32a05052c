/*
 * Moves the game between scenes, each time by covering the screen first and starting the load from
 * the callback that follows. Changes by scene name and reloads hand over to LoadingController,
 * while changes by scene type load directly and fire Loading_Finished themselves.
 * ShowLoadingWindow is the one gate they share, and it runs the callback at once when no window
 * service is there.
 */
#include "state/ScenesController.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/SceneEvents.h"
#include "platform/Application.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "state/GameState.h"
#include "state/LoadingController.h"
#include "state/links/ISceneWindows.h"
#include "state/links/Outlet.h"

namespace Velmoran::State {
namespace {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

const char* LoadingTypeName(ScenesController::LoadingTypes type) {
    return type == ScenesController::LoadingTypes::Common ? "Common" : "GameStarter";
}

// These strings are more than log text: GoToScene by type loads the scene of exactly this name, so
// a changed string changes which scene is asked for.
const char* SceneTypeName(SceneTypes type) {
    switch (type) {
        case SceneTypes::GameStarter: return "GameStarter";
        case SceneTypes::Match: return "Match";
        case SceneTypes::LevelEditor: return "LevelEditor";
        case SceneTypes::Map: return "Map";
        case SceneTypes::FirstMap: return "FirstMap";
        case SceneTypes::Loading: return "Loading";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

const char* BoolName(bool value) { return value ? "True" : "False"; }

// The controller is looked up when the callback runs, not when the change was requested, since a
// rebuild of the game state in between would replace it.
void LoadThroughLoadingScene(const std::string& sceneName) {
    if (auto* loading = LoadingController::Instance()) loading->LoadScene(sceneName);
}

}  // namespace

std::string ScenesController::CurSceneName() {
    const Engine::Scene* scene = Engine::SceneManager::ActiveScene();
    return scene ? scene->Name() : std::string();
}

void ScenesController::GoToScene(const std::string& sceneName, LoadingTypes loadingType, bool force,
                                 LoadingMode loadingMode) {
    Log::Trace(LogTag::Loading, "ScenesController.GoToScene sceneName: " + sceneName + ", loadingType: " +
                                    LoadingTypeName(loadingType) + ", force: " + BoolName(force));
    // Comes before the upload and the window, so asking for the scene already shown costs nothing
    // unless `force` is set.
    if (CurSceneName() == sceneName && !force) return;
    // Checked before anything covers the screen: the loading scene could
    // never load it, and the loading screen would stay up for ever.
    if (!Engine::SceneManager::IsRegistered(sceneName)) {
        Log::TraceError(LogTag::Loading, "ScenesController.GoToScene. No scene named '" + sceneName + "'");
        return;
    }
    // Placed after both checks, so a refused change uploads nothing, and before the window, so the
    // save goes out ahead of the scene change.
    Owner().SaveRemote();
    // The name is captured by value because the callback may run after the caller's string is
    // gone.
    ShowLoadingWindow(loadingMode, [sceneName] { LoadThroughLoadingScene(sceneName); });
}

void ScenesController::GoToScene(SceneTypes sceneType, LoadingTypes loadingType, bool force) {
    const std::string sceneName = SceneTypeName(sceneType);
    Log::Trace(LogTag::Loading, "ScenesController.GoToScene sceneType: " + sceneName + ", loadingType: " +
                                    LoadingTypeName(loadingType) + ", force: " + BoolName(force));
    if (CurSceneName() == sceneName && !force) return;
    // No loading scene announces the end here, so the load itself does: the
    // pre-loading window would otherwise stay up, and keep every other
    // window out, for ever.
    ShowLoadingWindow(LoadingMode::Common, [sceneName] {
        // A null handle means there is no completion to wait for, so the finish event is fired
        // straight away and the window is still released.
        auto load = Engine::SceneManager::LoadSceneAsync(sceneName);
        auto finished = [] { Quenzal::Events::EventManager::Fire(Tovask::Events::Loading_Finished{}); };
        if (load)
            load->OnCompleted(finished);
        else
            finished();
    });
}

void ScenesController::ReloadCurrentScene() {
    // The active scene's name is read inside the callback, so what gets reloaded is the scene
    // active at that moment.
    ShowLoadingWindow(LoadingMode::Common, [] { LoadThroughLoadingScene(CurSceneName()); });
}

void ScenesController::ShowLoadingWindow(LoadingMode loadingMode, std::function<void()> callback) {
    // Without a window service nothing can cover the screen, but the scene change must still go
    // on, so the callback runs directly below.
    if (auto* windows = Outlet<ISceneWindows>::Get()) {
        windows->ShowLoadingWindow(loadingMode, [callback = std::move(callback)] {
            if (callback) callback();
        });
        return;
    }
    if (callback) callback();
}

void ScenesController::AddCommonScene(const std::string& name) {
    // Additive loading keeps the scenes already loaded, unlike a change through GoToScene.
    if (!name.empty()) Engine::SceneManager::LoadScene(name, Engine::LoadSceneMode::Additive);
}

void ScenesController::LeaveApplication() { Engine::Application::Quit(); }

}  // namespace Velmoran::State
