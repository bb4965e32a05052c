#pragma once
#include <string>
#include <vector>

#include "app/StarterBehaviour.h"
#include "events/Subscription.h"
#include "events/records/BoardEvents.h"
#include "events/records/LevelEvents.h"
#include "match/flow/LevelStarter.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "tutorial/TutorialStepWindow.h"

namespace Velmoran::Game::Tutorial {

// The runner of one level tutorial. Once the level has set up its board and
// hints it begins its tutorial (unsaved when its steps pass: only a won level
// saves it), then opens the panel of the current step at the level start and
// after every finished move, runs the step's handlers, closes the panel when
// a move starts, and reports the moves to the tutorial controller, which
// moves the step on. Controls stay locked while a step is being opened.
// Beginning after the hints, it hears each move after them, so a hint that a
// step forces as its move starts stays up through that move.
class InLevelTutorial : public StarterBehaviour {
public:
    static constexpr float SkipDelay = 0.8f;

    // Before the first frame: the level it runs in, the tutorial's id and
    // the panel of each step index.
    void Configure(Match::LevelStarter& level, std::string tutorId, std::vector<Engine::Ref<TutorialStepWindow>> steps,
                   bool showBeforeLevelStart = false);

    void PostStart() override;
    void StartTutorial();
    void StartNextStep(float delay);
    void OnStepStart();
    void OnStepComplete();
    // Completes the current step, reports "skip" and opens the next one later.
    void Skip();

    const std::string& TutorId() const { return tutorId_; }

protected:
    void OnRemoved() override;

private:
    void OnLevelStarted(const Tovask::Events::Level_Started&);
    void OnStartMove(const Tovask::Events::Start_Move&);
    void OnFinishMove(const Tovask::Events::Finish_Move&);
    void OnLevelCompleted(const Tovask::Events::Level_Completed& completed);
    void UnsubscribeSteps();
    Engine::Routine StepRoutine(float delay);
    // The panel of the controller's current step while this tutorial runs; null otherwise.
    TutorialStepWindow* CurrentPanel() const;
    bool LevelInputLocked() const;
    void LockControls(bool locked);

    Engine::Ref<Match::LevelStarter> level_;
    std::string tutorId_;
    std::vector<Engine::Ref<TutorialStepWindow>> steps_;
    bool showBeforeLevelStart_ = false;
    bool moveRunning_ = false;
    Engine::RoutineHandle stepRoutine_;
    Quenzal::Events::Subscription levelStarted_;
    Quenzal::Events::Subscription startMove_;
    Quenzal::Events::Subscription finishMove_;
    Quenzal::Events::Subscription levelCompleted_;
};

}  // namespace Velmoran::Game::Tutorial
