#pragma once
#include "common/BoosterName.h"
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// Hides the count of a booster's button while its step runs: the lesson's
// booster is a gift.
class TutorHideBoosterButtonCouter final : public TutorStepHandler {
public:
    void Configure(State::BoosterName boost) { boost_ = boost; }

    void OnStepStart() override;
    void OnStepComplete() override;

private:
    State::BoosterName boost_ = State::BoosterName::WITCH_HAT;
};

}  // namespace Velmoran::Game::Tutorial
