#pragma once
#include "common/BoosterName.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Match {
class BoosterButton;
}

namespace Velmoran::Game::Tutorial {

class InLevelTutorial;

// A booster's lesson: when the step opens, the booster opens and the player
// gets one; its button rises above the step's darkening (under `parent`) and
// pulses, and pressing it moves the tutorial on. Without the button the step
// skips itself at once.
class TutorHighlightBoosterButton final : public TutorStepHandler {
public:
    // Before the first step.
    void Configure(InLevelTutorial& clickHandler, State::BoosterName boost, Engine::GameObject& parent);

    void OnStepStart() override;
    void OnStepComplete() override;

protected:
    void OnRemoved() override;

private:
    void StopListening();

    Engine::Ref<InLevelTutorial> clickHandler_;
    State::BoosterName boost_ = State::BoosterName::WITCH_HAT;
    Engine::Ref<Engine::GameObject> parent_;
    Engine::Ref<Engine::GameObject> cashedParent_;
    Engine::Ref<Match::BoosterButton> button_;
    int clickToken_ = 0;
};

}  // namespace Velmoran::Game::Tutorial
