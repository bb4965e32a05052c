#pragma once
#include "tutorial/TutorBoosterButtonCounter.h"

namespace Velmoran::Game::Tutorial {

// Shows the count of a booster's button again once its step completes.
class TutorShowBoosterButtonCouter final : public TutorBoosterButtonCounter {
public:
    void OnStepStart() override {}
    void OnStepComplete() override { SetCounterVisible(true); }
};

}  // namespace Velmoran::Game::Tutorial
