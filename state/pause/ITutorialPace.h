#pragma once

namespace Quenzal::State {

// What the running tutorial tells the pause controller: whether its current
// step holds the game, and how much faster the step runs it. The tutorial
// controller implements it; the pause controller finds it among the
// registered controllers.
class ITutorialPace {
public:
    virtual ~ITutorialPace() = default;
    // A tutorial runs, it has a current step, and that step pauses the game.
    virtual bool IsTutorialPause() const = 0;
    // The current step's speed-up; 1 without a tutorial or a step.
    virtual float CurTutorialSpeedUp() const = 0;
};

}  // namespace Quenzal::State
