/*
 * Passes the step's completion on to the running level's hints, and does nothing when the level or
 * its hints are missing.
 */
#include "tutorial/TutorForceShowDirections.h"

namespace Velmoran::Game::Tutorial {

void TutorForceShowDirections::OnStepComplete() {
    Match::LevelStarter* level = Level();
    if (Match::HintsController* hints = level ? level->Hints() : nullptr) hints->ForceShowDirections();
}

}  // namespace Velmoran::Game::Tutorial
