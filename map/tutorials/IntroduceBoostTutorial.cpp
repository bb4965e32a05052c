/*
 * Opens the introduction window for the booster set in the scene and, once the introduction has
 * finished, asks BoostersController to open that booster.
 */
#include "map/tutorials/IntroduceBoostTutorial.h"

#include "presentation/windows/WindowManager.h"
#include "state/boosters/BoostersController.h"
#include "windows/IntroduceBoosterWindow.h"

namespace Velmoran::Game::Tutorial {

void IntroduceBoostTutorial::OpenWindow() {
    const State::BoosterName booster = _booster;
    const int count = State::BoostersController::Instance()->GetBoosterStartCount(booster);
    // The booster and its starting count are captured by value, so the callback does not need the
    // tutorial itself.
    Quenzal::Common::UI::WindowManager::ShowWindow<UI::IntroduceBoosterWindow>(
        [booster, count](UI::IntroduceBoosterWindow& window) { window.Show(booster, count); });
}

void IntroduceBoostTutorial::OnFinished() { State::BoostersController::Instance()->TryOpenBooster(_booster); }

}  // namespace Velmoran::Game::Tutorial
