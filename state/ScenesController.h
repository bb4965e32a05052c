#pragma once
#include <optional>
#include <string>

#include "state/StateController.h"
#include "state/common/SceneTypes.h"

namespace Velmoran::State {

// The style of the pre-loading window during a scene change.
enum class LoadingMode { Tip = 0, Common = 1, Empty = 2 };

// Scene changes and the style of the pre-loading window. For now it carries
// the scene kinds the starters announce and keeps the last scene change asked
// for, which nothing carries out yet; it saves nothing.
class ScenesController : public Quenzal::State::StateController<ScenesController> {
public:
    using SceneTypes = State::SceneTypes;

    // Only written into the log line of a scene change.
    enum class LoadingTypes { Common = 0, GameStarter = 1 };

    struct SceneRequest {
        std::string SceneName;
        LoadingTypes LoadingType;
        bool Force;  // change even when the scene is loaded already
        LoadingMode Mode;
    };

    using StateController::StateController;

    // Keeps the request as the last one asked for.
    void GoToScene(const std::string& sceneName, LoadingTypes loadingType, bool force, LoadingMode loadingMode);
    const std::optional<SceneRequest>& LastSceneRequest() const { return lastRequest_; }

private:
    std::optional<SceneRequest> lastRequest_;
};

}  // namespace Velmoran::State
