/*
 * Turns level events into tutorial steps. A move's start closes the open panel and its end
 * schedules the next one; both are reported to the tutorial controller, which holds the current
 * step, so the panel is looked up afresh each time. Steps open through a single routine that locks
 * the controls, waits, and skips the opening while a move is running. Closing must come before
 * reporting, because a report may move the controller on to another step.
 */
#include "tutorial/InLevelTutorial.h"

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "match/flow/LevelStarter.h"
#include "platform/RoutineAwaiters.h"
#include "state/tutorial/TutorialController.h"
#include "state/winstreak/WinStreakController.h"
#include "tutorial/TutorStepHandler.h"

namespace Velmoran::Game::Tutorial {

using Quenzal::Events::EventManager;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::TutorialController;
namespace Events = Tovask::Events;

namespace {

TutorialController* Tutorials() { return TutorialController::Instance(); }

// The handlers of the runner's object act at every step, then those of the step's panel.
template <class Call>
void RunHandlers(const Engine::GameObject& runner, const Engine::GameObject& panel, Match::LevelStarter* level,
                 Call call) {
    // The runner's handlers come before the panel's, and each one is given the level before it is
    // called.
    for (const Engine::GameObject* object : {&runner, &panel})
        for (TutorStepHandler* handler : object->GetComponents<TutorStepHandler>()) {
            handler->RunIn(level);
            call(*handler);
        }
}

// The step option that holds the step back until the win-streak dial has powerups.
constexpr const char* kAwaitPowerupsDial = "await_powerups_dial";

// A missing win-streak controller counts as a dial without powerups, so a step waiting for it
// keeps waiting.
bool DialHasPowerups() {
    const auto* streak = State::WinStreakController::Instance();
    return streak && streak->DialProgress() > 0;
}

}  // namespace

void InLevelTutorial::Configure(Match::LevelStarter& level, std::string tutorId,
                                std::vector<Engine::Ref<TutorialStepWindow>> steps, bool showBeforeLevelStart) {
    level_ = &level;
    tutorId_ = std::move(tutorId);
    steps_ = std::move(steps);
    showBeforeLevelStart_ = showBeforeLevelStart;
}

void InLevelTutorial::PostStart() {
    TutorialController* tutorials = Tutorials();
    // If the tutorial is already finished or the controller refuses to begin it, nothing is
    // subscribed and the runner stays idle.
    if (!tutorials || tutorials->IsTutorialFinished(tutorId_) || !tutorials->TryBeginTutorial(tutorId_, 0, false))
        return;
    // Starting ahead of the subscriptions below loses no step: even without a delay, the panel
    // opens a frame later at the earliest.
    if (showBeforeLevelStart_) StartTutorial();
    else levelStarted_ = EventManager::Subscribe<Events::Level_Started>(this, &InLevelTutorial::OnLevelStarted);
    startMove_ = EventManager::Subscribe<Events::Start_Move>(this, &InLevelTutorial::OnStartMove);
    finishMove_ = EventManager::Subscribe<Events::Finish_Move>(this, &InLevelTutorial::OnFinishMove);
    levelCompleted_ = EventManager::Subscribe<Events::Level_Completed>(this, &InLevelTutorial::OnLevelCompleted);
}

void InLevelTutorial::OnRemoved() {
    if (TutorialController* tutorials = Tutorials()) tutorials->ResetTempTutorialCompletedIds();
    UnsubscribeSteps();
    levelCompleted_.Reset();
    StarterBehaviour::OnRemoved();
}

void InLevelTutorial::StartTutorial() {
    EventManager::Fire(Events::Level_TutorialStarted{tutorId_});
    StartNextStep(0);
}

void InLevelTutorial::StartNextStep(float delay) {
    TutorialController* tutorials = Tutorials();
    if (!tutorials) return;
    // Once all steps are done the runner stops listening for moves, but levelCompleted_ stays
    // subscribed, so a later win can still finish the tutorial.
    if (tutorials->IsTutorialFinished(tutorId_)) {
        StopRoutine(stepRoutine_);
        tutorials->ResetTempTutorialCompletedIds();
        UnsubscribeSteps();
        EventManager::Fire(Events::Level_TutorialCompleted{tutorId_});
        return;
    }
    // Replaces a routine that is still waiting, so that two never compete to open a step.
    StopRoutine(stepRoutine_);
    stepRoutine_ = StartRoutine(StepRoutine(delay));
}

// A level that is gone counts as locked, so a step waiting for free input does not open.
bool InLevelTutorial::LevelInputLocked() const {
    const Match::LevelStarter* level = level_.Get();
    return !level || level->InputLock();
}

void InLevelTutorial::LockControls(bool locked) {
    Match::LevelStarter* level = level_.Get();
    if (!level) return;
    if (locked) level->LockAllControls();
    else level->UnlockAllControls();
}

// Opens the current step after the delay, or on the next frame when the delay is 0. The step is
// read only after that wait, so it is the one the controller holds by then.
Engine::Routine InLevelTutorial::StepRoutine(float delay) {
    LockControls(true);
    if (delay > 0) co_await Engine::WaitForSeconds{delay};
    else co_await Engine::NextFrame{};
    if (Tutorials()->HasCurStepOption(kAwaitPowerupsDial)) {
        // The player plays on until the dial has powerups to show and the board is free.
        LockControls(false);
        while (!DialHasPowerups() || LevelInputLocked()) co_await Engine::NextFrame{};
        LockControls(true);
    }
    // A move that began meanwhile opens the step once it has finished.
    if (!moveRunning_) OnStepStart();
    // Also reached when a running move kept the step closed; OnFinishMove then starts a new
    // routine for it.
    LockControls(false);
}

TutorialStepWindow* InLevelTutorial::CurrentPanel() const {
    const TutorialController* tutorials = Tutorials();
    // Another tutorial being current is a normal case and gives null quietly, while a step without
    // a panel is logged as an error.
    if (!tutorials || tutorials->CurTutorialName() != tutorId_) return nullptr;
    const int index = tutorials->CurStepIndex();
    if (index < 0 || index >= static_cast<int>(steps_.size()) || !steps_[static_cast<size_t>(index)]) {
        Log::TraceErrorFormat(LogTag::Tutorial, "Can't find {0} id = '{1}' step = {2}", "TutorialStepWindow",
                              tutorId_, index);
        return nullptr;
    }
    return steps_[static_cast<size_t>(index)].Get();
}

void InLevelTutorial::OnStepStart() {
    TutorialStepWindow* panel = CurrentPanel();
    // A panel that is already open is left alone, so a repeated call neither runs the handlers nor
    // fires the event twice.
    if (!panel || panel->IsOpened()) return;
    panel->Show(0, nullptr);
    RunHandlers(Object(), panel->Object(), level_.Get(), [](TutorStepHandler& handler) { handler.OnStepStart(); });
    EventManager::Fire(Events::Level_TutorStepStarted{tutorId_, Tutorials()->CurStepIndex()});
}

// Has to run while the controller still stands on the step being closed, since the panel and the
// index in the event are both taken from its current step.
void InLevelTutorial::OnStepComplete() {
    TutorialStepWindow* panel = CurrentPanel();
    if (!panel || !panel->IsOpened()) return;
    panel->Close();
    RunHandlers(Object(), panel->Object(), level_.Get(), [](TutorStepHandler& handler) { handler.OnStepComplete(); });
    EventManager::Fire(Events::Level_TutorStepCompleted{tutorId_, Tutorials()->CurStepIndex()});
}

// Closes the panel before reporting "skip", which may change the current step. The next one opens
// SkipDelay, 0.8 seconds, later.
void InLevelTutorial::Skip() {
    OnStepComplete();
    if (TutorialController* tutorials = Tutorials()) tutorials->EmitEvent("skip");
    StartNextStep(SkipDelay);
}

void InLevelTutorial::OnLevelStarted(const Events::Level_Started&) { StartTutorial(); }

void InLevelTutorial::OnStartMove(const Events::Start_Move&) {
    // Set first, so that a step routine waking during the move leaves its panel closed.
    moveRunning_ = true;
    OnStepComplete();
    if (TutorialController* tutorials = Tutorials()) tutorials->EmitEvent("start_move");
}

void InLevelTutorial::OnFinishMove(const Events::Finish_Move&) {
    moveRunning_ = false;
    // Reported before the next step is started, so that StartNextStep sees whether this move
    // finished the tutorial.
    if (TutorialController* tutorials = Tutorials()) tutorials->EmitEvent("finish_move");
    StartNextStep(0);
}

void InLevelTutorial::OnLevelCompleted(const Events::Level_Completed& completed) {
    // A lost level changes nothing here; a win finishes the tutorial whichever step it has
    // reached.
    if (!completed.Win) return;
    if (TutorialController* tutorials = Tutorials()) tutorials->FinishTutorial(tutorId_, false);
}

// Leaves levelCompleted_ alone, because this also runs when the steps are done and the level is
// still being played. OnRemoved resets that one itself.
void InLevelTutorial::UnsubscribeSteps() {
    levelStarted_.Reset();
    startMove_.Reset();
    finishMove_.Reset();
}

}  // namespace Velmoran::Game::Tutorial
