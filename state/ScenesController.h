#pragma once
#include <functional>
#include <string>

#include "state/StateController.h"
#include "common/LoadingMode.h"
#include "common/SceneTypes.h"

namespace Velmoran::State {

// Scene changes (save key "scenes"; nothing saved). A change to a map or a
// level uploads the save, covers the screen with the pre-loading window and
// goes through the loading scene (LoadingController); a scene the build does
// not hold is refused and the player stays where they are.
class ScenesController : public Quenzal::State::StateController<ScenesController> {
public:
    using SceneTypes = State::SceneTypes;

    // Only written into the log line of a scene change.
    enum class LoadingTypes { Common = 0, GameStarter = 1 };

    using StateController::StateController;

    // The active scene's name; empty before any scene is loaded.
    static std::string CurSceneName();

    // Nothing happens when the scene is the active one and `force` is not set.
    void GoToScene(const std::string& sceneName, LoadingTypes loadingType, bool force, LoadingMode loadingMode);
    // The scene kind's name as the scene, loaded in place of the current one
    // without the loading scene and without an upload.
    void GoToScene(SceneTypes sceneType, LoadingTypes loadingType, bool force = false);
    // The active scene again, through the loading scene; no upload.
    void ReloadCurrentScene();
    // `callback` once the pre-loading window covers the screen.
    void ShowLoadingWindow(LoadingMode loadingMode, std::function<void()> callback);
    // An empty name loads nothing.
    static void AddCommonScene(const std::string& name);
    static void LeaveApplication();
};

}  // namespace Velmoran::State
