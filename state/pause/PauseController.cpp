/*
 * Works out the frame time the game may step by: zero while a holder or the tutorial's step pauses
 * it, otherwise the engine's frame time scaled by the tutorial's speed-up and a scale set with
 * keys.
 */
#include "state/pause/PauseController.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/Time.h"
#include "state/GameState.h"

namespace Quenzal::State {

void PauseController::Init() {
    tutorial_ = nullptr;
    for (const auto& [key, controller] : Owner().Controllers()) {
        tutorial_ = dynamic_cast<const ITutorialPace*>(controller.get());
        // A failed cast gives null, so after a search without a match tutorial_ is null and the
        // holders alone decide the pause.
        if (tutorial_) return;
    }
}

void PauseController::UnpauseBy(const void* holder) {
    const auto found = std::find(pauseHolders_.begin(), pauseHolders_.end(), holder);
    // One entry goes per call: a holder that paused twice must unpause twice.
    if (found != pauseHolders_.end()) pauseHolders_.erase(found);
}

bool PauseController::IsPaused() const {
    return (tutorial_ && tutorial_->IsTutorialPause()) || !pauseHolders_.empty();
}

float PauseController::CurTimeScale() const {
    return (tutorial_ ? tutorial_->CurTutorialSpeedUp() : 1.0f) * timeScale_;
}

void PauseController::Update() {
    using Engine::Input::GetKeyUp;
    using Engine::Input::KeyCode;
    // At 1 the key gives 10; from another scale, such as 21, it returns to 1.
    if (GetKeyUp(KeyCode::T)) timeScale_ = std::abs(timeScale_ - 1.0f) < 1e-5f ? timeScaleStep_ : 1.0f;
    if (GetKeyUp(KeyCode::LeftArrow)) timeScale_ = std::clamp(timeScale_ - timeScaleStep_, 1.0f, 100.0f);
    if (GetKeyUp(KeyCode::RightArrow)) timeScale_ = std::clamp(timeScale_ + timeScaleStep_, 1.0f, 100.0f);
}

float PauseController::CurDeltaTime() const { return IsPaused() ? 0.0f : CurTimeScale() * Engine::Time::DeltaTime(); }

}  // namespace Quenzal::State
