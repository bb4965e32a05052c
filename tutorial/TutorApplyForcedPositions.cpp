/*
 * Feeds the current step's hint settings to the level's hints controller. Hints due at once are
 * shown as the step starts; the late and next ones are copied into fields, so they do not depend
 * on which step is current when they fall due. The late hint is spent at completion, while the
 * next one can outlive its step and waits for a move to finish.
 */
#include "tutorial/TutorApplyForcedPositions.h"

#include "events/EventManager.h"
#include "match/flow/input/TutorialGate.h"
#include "state/tutorial/TutorialController.h"
#include "tutorial/LevelTutorialStep.h"

namespace Velmoran::Game::Tutorial {

using Quenzal::Events::EventManager;

Match::HintsController* TutorApplyForcedPositions::Hints() const {
    Match::LevelStarter* level = Level();
    return level ? level->Hints() : nullptr;
}

void TutorApplyForcedPositions::OnStepStart() {
    const State::TutorialController* tutorials = State::TutorialController::Instance();
    const State::TutorialStepInfo* info = tutorials ? tutorials->CurTutorialStepInfo() : nullptr;
    Match::HintsController* hints = Hints();
    if (!info || !hints) return;
    const LevelTutorialStep step;
    if (info->ForcedHint) hints->ForceShowHint(*info->ForcedHint, Match::TutorialGate::GetForcedDirection(step), true);
    if (info->FingerHint) {
        hints->ShowFinger(*info->FingerHint, Match::TutorialGate::GetStepDirection(step, "finger_hint_direction"), true);
        // Lets completion hide the finger only when this branch showed it.
        isFingerShown_ = true;
    }
    // Level() needs no null check here, because the hints controller found above was reached
    // through it.
    if (!info->ForcedBatTargets.empty())
        if (Match::ILevelPowerups* powerups = Level()->Powerups())
            powerups->ApplyForcedBatTargets(info->ForcedBatTargets);
    lateForcedHint_ = info->LateForcedHint;
    if (lateForcedHint_)
        lateForcedHintDirection_ = Match::TutorialGate::GetStepDirection(step, "late_forced_hint_direction");
    // An empty value also replaces a hint still waiting from an earlier step. That step's
    // subscription may stay alive, which is why OnFinishMove tests the hint again.
    nextForcedHint_ = info->NextForcedHint;
    if (nextForcedHint_) {
        nextForcedHintDirection_ = Match::TutorialGate::GetStepDirection(step, "next_forced_hint_direction");
        ListenForNextMove(true);
    }
}

void TutorApplyForcedPositions::OnStepComplete() {
    Match::HintsController* hints = Hints();
    if (isFingerShown_) {
        if (hints) hints->HideFinger();
        isFingerShown_ = false;
    }
    // Cleared even when there is no hints controller to show it, so the hint cannot reappear at a
    // later completion.
    if (lateForcedHint_) {
        if (hints) hints->ForceShowHint(*lateForcedHint_, lateForcedHintDirection_, false);
        lateForcedHint_.reset();
    }
}

void TutorApplyForcedPositions::OnFinishMove(const Tovask::Events::Finish_Move&) {
    // Unsubscribing first makes the hint follow one finished move and not the ones after it.
    ListenForNextMove(false);
    if (!nextForcedHint_) return;
    if (Match::HintsController* hints = Hints()) hints->ForceShowHint(*nextForcedHint_, nextForcedHintDirection_, true);
    nextForcedHint_.reset();
}

void TutorApplyForcedPositions::ListenForNextMove(bool on) {
    if (on)
        finishMove_ =
            EventManager::Subscribe<Tovask::Events::Finish_Move>(this, &TutorApplyForcedPositions::OnFinishMove);
    else
        finishMove_.Reset();
}

}  // namespace Velmoran::Game::Tutorial
