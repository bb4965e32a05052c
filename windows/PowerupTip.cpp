/*
 * Counts the tip as not ready while there is no tutorial controller, so the loading screen passes
 * it over.
 */
#include "windows/PowerupTip.h"

#include "state/tutorial/TutorialController.h"

namespace Velmoran::Game::UI {

bool PowerupTip::IsReady() const {
    const auto* tutorials = State::TutorialController::Instance();
    return tutorials && tutorials->IsTutorialFinished(boosterTutorialId);
}

}  // namespace Velmoran::Game::UI
