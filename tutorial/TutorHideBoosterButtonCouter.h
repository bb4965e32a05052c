#pragma once
#include "tutorial/TutorBoosterButtonCounter.h"

namespace Velmoran::Game::Tutorial {

// Hides the count of a booster's button when its step opens: the lesson's booster is a gift.
class TutorHideBoosterButtonCouter final : public TutorBoosterButtonCounter {
public:
    void OnStepStart() override { SetCounterVisible(false); }
    void OnStepComplete() override {}
};

}  // namespace Velmoran::Game::Tutorial
