/*
 * Leaves the counter alone at the step's start and turns it on for `boost_` at completion.
 */
#include "tutorial/TutorShowBoosterButtonCouter.h"

#include "tutorial/BoosterButtonCounter.h"

namespace Velmoran::Game::Tutorial {

void TutorShowBoosterButtonCouter::OnStepStart() {}

void TutorShowBoosterButtonCouter::OnStepComplete() { SetBoosterButtonCounterVisible(boost_, true); }

}  // namespace Velmoran::Game::Tutorial
