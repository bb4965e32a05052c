#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/StateController.h"
#include "state/defs/tutorial/TutorialInfo.h"
#include "state/pause/ITutorialPace.h"
#include "state/tutorial/State.h"

namespace Velmoran::State {

// The one tutorial state machine (save key "tutorial"). Idle, or running one
// tutorial on one step; the step moves forward on its event and back on its
// reverse event, which the level's runner and the map report. It keeps which
// tutorials are finished and the funnel position; beginning and moving steps
// do not save, finishing does.
class TutorialController : public Quenzal::State::StateController<TutorialController>,
                           public Quenzal::State::ITutorialPace {
public:
    using StateController::StateController;

    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;
    // The developer key S finishes the running tutorial.
    void Update() override;

    const std::string& CurTutorialName() const { return curTutorialName_; }
    int CurStepIndex() const { return curStepIndex_; }
    bool IsTutorialActive() const { return !curTutorialName_.empty(); }
    const TutorialInfo* CurTutorialInfo() const;
    const TutorialStepInfo* CurTutorialStepInfo() const;
    bool IsTutorialPause() const override;
    float CurTutorialSpeedUp() const override;
    bool HasCurStepOption(std::string_view option) const;
    std::optional<std::string> TryGetCurStepOption(std::string_view option) const;
    // Saved as finished, or ended since the start without being saved.
    bool IsTutorialFinished(const std::string& name) const;
    bool HasAnyShownTutorials() const { return !state_.Tutorials.empty(); }
    int AnaliticsId() const { return state_.AnaliticsId; }
    // Stores the funnel position and saves.
    void SetAnaliticsId(int id);

    // Sets whether passing the last step saves the tutorial as finished (also
    // when this call begins nothing), then begins it with no after-tutorial.
    bool TryBeginTutorial(const std::string& name, int fromStep, bool completeAfterShow);
    // Begins `name` at `fromStep` when nothing runs, it is not finished, not
    // blocked, defined with steps and its condition holds; otherwise tries
    // the after-tutorial. Every call records `name` in the save.
    bool TryBeginTutorial(const std::string& name, const std::string& afterTutorialName, int fromStep);
    // Moves the current step on its event, back on its reverse event; true
    // when it did or tried to.
    bool EmitEvent(const std::string& name, const std::string& param = "");
    // Ends whichever tutorial runs and saves `name` as finished.
    void FinishTutorial(const std::string& name, bool skip);
    // Saves a defined tutorial as finished without running it; an undefined
    // id raises std::out_of_range "<id> dosnt contain in tutorials dict".
    void CompleteTutorial(const std::string& id);
    // Forgets the running tutorial, its after-tutorial and the unsaved finished ones.
    void ResetTempTutorialCompletedIds();
    // Forgets `name` alone: when it runs it stops unsaved, and it leaves the
    // unsaved finished ones, so it may begin again.
    void ForgetTutorial(const std::string& name);

    // Developer operations.
    void SkipCurrentTutorial();
    void ResetTutorials();
    void CompleteAllTutorials();

private:
    bool IsFinishedWithDependency(const TutorialInfo* info) const;
    bool IsBlocked(const TutorialInfo* info) const;
    void NextStep();
    void PrevStep();
    void OnTutorDone();
    void SetFinished(const std::string& name);

    std::string curAfterTutorialName_;
    Tutorial::State state_;
    std::vector<std::string> tutorialsIdsCompleted_;
    bool completeAfterShow_ = true;
    int curStepIndex_ = 0;
    std::string curTutorialName_;
};

}  // namespace Velmoran::State
