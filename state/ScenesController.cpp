#include "state/ScenesController.h"

namespace Velmoran::State {

void ScenesController::GoToScene(const std::string& sceneName, LoadingTypes loadingType, bool force,
                                 LoadingMode loadingMode) {
    lastRequest_ = SceneRequest{sceneName, loadingType, force, loadingMode};
}

}  // namespace Velmoran::State
