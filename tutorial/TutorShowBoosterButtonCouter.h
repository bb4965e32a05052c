#pragma once
#include "common/BoosterName.h"
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

// Shows the count of a booster's button again once its step completes.
class TutorShowBoosterButtonCouter final : public TutorStepHandler {
public:
    void Configure(State::BoosterName boost) { boost_ = boost; }

    void OnStepStart() override;
    void OnStepComplete() override;

private:
    State::BoosterName boost_ = State::BoosterName::WITCH_HAT;
};

}  // namespace Velmoran::Game::Tutorial
