/*
 * Answers each question by asking the tutorial controller or the step windows at that moment and
 * stores nothing, so an instance can be made on the spot or held across many steps.
 */
#include "tutorial/LevelTutorialStep.h"

#include "state/tutorial/TutorialController.h"
#include "tutorial/TutorialStepWindow.h"

namespace Velmoran::Game::Tutorial {

using State::TutorialController;

std::optional<State::Common::PositionInfo> LevelTutorialStep::ForcedHint() const {
    const TutorialController* tutorials = TutorialController::Instance();
    const State::TutorialStepInfo* step = tutorials ? tutorials->CurTutorialStepInfo() : nullptr;
    // A missing controller, no current step and a step without a forced hint all give the same
    // empty result.
    return step ? step->ForcedHint : std::nullopt;
}

std::optional<std::string> LevelTutorialStep::TryGetStepOption(std::string_view name) const {
    const TutorialController* tutorials = TutorialController::Instance();
    return tutorials ? tutorials->TryGetCurStepOption(name) : std::nullopt;
}

bool LevelTutorialStep::IsStepPanelOpen() const { return TutorialStepWindow::IsAnyOpened(); }

}  // namespace Velmoran::Game::Tutorial
