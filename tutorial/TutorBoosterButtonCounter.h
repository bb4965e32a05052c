#pragma once
#include "common/BoosterName.h"
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// A step handler that shows or hides the count of a booster's button.
class TutorBoosterButtonCounter : public TutorStepHandler {
public:
    // Before the first step.
    void Configure(State::BoosterName boost) { boost_ = boost; }

protected:
    // Shows or hides the count of the booster's live button; without one it logs the error.
    void SetCounterVisible(bool visible) const;

private:
    State::BoosterName boost_ = State::BoosterName::WITCH_HAT;
};

}  // namespace Velmoran::Game::Tutorial
