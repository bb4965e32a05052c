#pragma once
#include <string>

#include "state/StateController.h"

namespace Velmoran::State {

// The way into the loading scene (save key "loader"; nothing saved): it
// notes the scene the loading scene is to load, closes every other window,
// replaces the current scene by the loading scene and clears the level
// templates of the scene that was left.
class LoadingController : public Quenzal::State::StateController<LoadingController> {
public:
    static constexpr const char* LOADING_SCENE = "LoadingScreen";

    using StateController::StateController;

    const std::string& TargetScene() const { return targetScene_; }
    void SetTargetScene(std::string scene) { targetScene_ = std::move(scene); }

    void LoadScene(const std::string& targetScene);

private:
    std::string targetScene_;
};

}  // namespace Velmoran::State
