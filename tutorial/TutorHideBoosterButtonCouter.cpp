/*
 * Turns off the counter on the button of `boost_` at the step's start and leaves it off at
 * completion.
 */
#include "tutorial/TutorHideBoosterButtonCouter.h"

#include "tutorial/BoosterButtonCounter.h"

namespace Velmoran::Game::Tutorial {

void TutorHideBoosterButtonCouter::OnStepStart() { SetBoosterButtonCounterVisible(boost_, false); }

void TutorHideBoosterButtonCouter::OnStepComplete() {}

}  // namespace Velmoran::Game::Tutorial
