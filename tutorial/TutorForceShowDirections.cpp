#include "tutorial/TutorForceShowDirections.h"

#include "match/flow/LevelStarter.h"

namespace Velmoran::Game::Tutorial {

void TutorForceShowDirections::OnStepComplete() {
    Match::LevelStarter* level = Match::LevelStarter::Instance();
    if (Match::HintsController* hints = level ? level->Hints() : nullptr) hints->ForceShowDirections();
}

}  // namespace Velmoran::Game::Tutorial
