#include "tutorial/TutorApplyForcedPositions.h"

#include "match/flow/LevelStarter.h"
#include "match/flow/input/TutorialGate.h"
#include "tutorial/LevelTutorialStep.h"

namespace Velmoran::Game::Tutorial {

void TutorApplyForcedPositions::OnStepStart() {
    const LevelTutorialStep step;
    const auto hint = step.ForcedHint();
    Match::LevelStarter* level = Match::LevelStarter::Instance();
    Match::HintsController* hints = level ? level->Hints() : nullptr;
    if (!hint || !hints) return;
    hints->ForceShowHint(*hint, Match::TutorialGate::GetForcedDirection(step), true);
}

}  // namespace Velmoran::Game::Tutorial
