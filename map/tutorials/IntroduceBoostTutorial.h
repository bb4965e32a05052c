#pragma once
#include <string>

#include "common/BoosterName.h"
#include "map/tutorials/WindowIntroduction.h"

namespace Velmoran::Game::Tutorial {

// Introduces a start-up booster in its window; the booster opens when the
// window closes.
class IntroduceBoostTutorial : public WindowIntroduction {
public:
    // Set in the scene.
    std::string _tutorId;
    State::BoosterName _booster = State::BoosterName::STARTUP_BOMB;

    const std::string& TutorId() const override { return _tutorId; }

protected:
    void OpenWindow() override;
    WindowType FinishWindow() const override { return WindowType::IntroduceBoosterWindow; }
    void OnFinished() override;
};

}  // namespace Velmoran::Game::Tutorial
