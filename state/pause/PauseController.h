#pragma once
#include <vector>

#include "state/StateController.h"
#include "state/pause/ITutorialPace.h"

namespace Quenzal::State {

// Who holds the game paused, and the game's frame time that follows from it
// (save key "pause"; nothing of it is saved). Holders add and remove
// themselves; an object may hold the pause more than once:
//
//   pause->PauseBy(this);   // while a window loads
//   ...
//   pause->UnpauseBy(this);
//
// Game logic that must stop while paused steps by CurDeltaTime() instead of
// the engine's frame time.
class PauseController : public StateController<PauseController> {
public:
    using StateController::StateController;

    // Finds the controller that tells the tutorial's pace, when one is registered.
    void Init() override;

    void PauseBy(const void* holder) { pauseHolders_.push_back(holder); }
    // Removes one occurrence; nothing when the holder holds no pause.
    void UnpauseBy(const void* holder);

    // A tutorial step holds the game, or any holder does.
    bool IsPaused() const;
    // The tutorial's speed-up times the development time scale.
    float CurTimeScale() const;
    // 0 while paused, else CurTimeScale() times the engine's frame time.
    float CurDeltaTime() const;
    // The development time scale jumps to 10.
    void ForceTestTimeScale() { timeScale_ = timeScaleStep_; }
    // Development keys, on release: T toggles the time scale between 1 and
    // 10, the arrows step it down and up within 1..100.
    void Update() override;
    float DevelopmentTimeScale() const { return timeScale_; }

private:
    std::vector<const void*> pauseHolders_;
    // Belongs to the same game state as this controller; both go with it.
    const ITutorialPace* tutorial_ = nullptr;
    float timeScale_ = 1;
    float timeScaleStep_ = 10;
};

}  // namespace Quenzal::State
