/*
 * Passes an overlay tutorial's begin, skip and forget to the shared TutorialController under
 * TutorId(). A successful begin sets started_, and LeaveUnfinished forgets the tutorial only while
 * it is set.
 */
#include "windows/tutorials/TutorialImplementation.h"

#include "state/tutorial/TutorialController.h"

using Velmoran::State::TutorialController;

bool TutorialImplementation::TryStartMapTutorial() {
    if (!TutorialController::Instance()->TryBeginTutorial(TutorId(), 0, true)) return false;
    started_ = true;
    return true;
}

bool TutorialImplementation::IsTutorDone() const {
    return TutorialController::Instance()->IsTutorialFinished(TutorId());
}

bool TutorialImplementation::IsRunning() const {
    return TutorialController::Instance()->CurTutorialName() == TutorId();
}

void TutorialImplementation::SkipTutorial() {
    // The event carries no tutorial name, so it goes out only while this one is current.
    if (!IsTutorDone() && IsRunning()) TutorialController::Instance()->EmitEvent("skip");
}

void TutorialImplementation::LeaveUnfinished() {
    auto* tutorials = TutorialController::Instance();
    if (started_ && tutorials) tutorials->ForgetTutorial(TutorId());
    started_ = false;
}
