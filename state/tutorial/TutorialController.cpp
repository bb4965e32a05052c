/*
 * Drives one tutorial at a time through its steps, where an empty current name means idle.
 * TryBeginTutorial picks the tutorial, EmitEvent moves it by matching the step's events, and
 * passing the last step ends in OnTutorDone, which may start the after-tutorial. Finished
 * tutorials are known from two places: the saved records, and a list of those ended since it was
 * last cleared. Listeners learn of step changes and finishes through events, some of which fire
 * while another call of this class is still under way.
 */
#include "state/tutorial/TutorialController.h"

#include <algorithm>
#include <stdexcept>

#include "core/config/Configs.h"
#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "events/records/StateEvents.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/progress/ProgressController.h"
#include "state/settings/SettingsController.h"

namespace Velmoran::State {

using Quenzal::Events::EventManager;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

namespace {

const TutorialInfo* FindInfo(const std::string& name) {
    const DefsController* defs = DefsController::Instance();
    return defs ? defs->FindTutorialInfo(name) : nullptr;
}

}  // namespace

void TutorialController::Load(pugi::xml_node node) {
    // Reading into a fresh state drops the records of an earlier load. The running tutorial and
    // the unsaved list are not touched. The definitions must be loaded by now, since the
    // controller is dereferenced without a test.
    state_ = Tutorial::State{}.Load(node, DefsController::Instance()->Defs().Tutorials);
}

void TutorialController::Save(pugi::xml_node elem) { state_.Save(elem); }

void TutorialController::Update() {
    // A development control: a release build ignores the key.
    if (!Quenzal::Configs::EnableDebugGUI || !Engine::Application::IsDevelopmentBuild()) return;
    if (Engine::Input::GetKeyUp(Engine::Input::KeyCode::S) && IsTutorialActive()) FinishTutorial(curTutorialName_, false);
}

const TutorialInfo* TutorialController::CurTutorialInfo() const {
    return IsTutorialActive() ? FindInfo(curTutorialName_) : nullptr;
}

const TutorialStepInfo* TutorialController::CurTutorialStepInfo() const {
    const TutorialInfo* info = CurTutorialInfo();
    // TryBeginTutorial stores its start step unchecked, so the range is tested here. Outside it
    // there is no step: nothing pauses, the speed is 1 and EmitEvent returns false.
    if (!info || curStepIndex_ < 0 || curStepIndex_ >= static_cast<int>(info->Steps.size())) return nullptr;
    return &info->Steps[static_cast<size_t>(curStepIndex_)];
}

bool TutorialController::IsTutorialPause() const {
    const TutorialStepInfo* step = CurTutorialStepInfo();
    return step && step->Pause;
}

float TutorialController::CurTutorialSpeedUp() const {
    const TutorialStepInfo* step = CurTutorialStepInfo();
    return step ? step->SpeedUp : 1.0f;
}

bool TutorialController::HasCurStepOption(std::string_view option) const {
    const TutorialStepInfo* step = CurTutorialStepInfo();
    return step && step->CustomOptions.contains(option);
}

std::optional<std::string> TutorialController::TryGetCurStepOption(std::string_view option) const {
    const TutorialStepInfo* step = CurTutorialStepInfo();
    if (!step) return std::nullopt;
    const auto found = step->CustomOptions.find(option);
    // An option that is present with an empty value still gives a string, which differs from the
    // absent case.
    if (found == step->CustomOptions.end()) return std::nullopt;
    return found->second;
}

bool TutorialController::IsTutorialFinished(const std::string& name) const {
    if (std::find(tutorialsIdsCompleted_.begin(), tutorialsIdsCompleted_.end(), name) != tutorialsIdsCompleted_.end())
        return true;
    const Tutorial::TutorialState* saved = state_.Tutorials.Find(name);
    return saved && saved->IsFinished;
}

void TutorialController::SetAnaliticsId(int id) {
    state_.AnaliticsId = id;
    Owner().Save();
}

bool TutorialController::TryBeginTutorial(const std::string& name, int fromStep, bool completeAfterShow) {
    completeAfterShow_ = completeAfterShow;
    return TryBeginTutorial(name, "", fromStep);
}

bool TutorialController::TryBeginTutorial(const std::string& name, const std::string& afterTutorialName,
                                          int fromStep) {
    const TutorialInfo* info = FindInfo(name);
    // Recorded before any test, so even a refused attempt leaves an unfinished record and makes
    // HasAnyShownTutorials true.
    if (!state_.Tutorials.Contains(name)) state_.Tutorials.Set(name, {});
    const ProgressController* progress = ProgressController::Instance();
    // Both helpers accept null and answer false for it, so the order matters: `info` must be
    // tested before its steps and condition are read. Without a progress controller the condition
    // counts as met.
    const bool begins = !IsTutorialActive() && !IsFinishedWithDependency(info) && !IsBlocked(info) && info &&
                        !info->Steps.empty() && (!progress || progress->IsDoneOrEmpty(info->Condition));
    // The fallback is started with no after-tutorial of its own, so the chain ends after one more
    // try.
    if (!begins) return !afterTutorialName.empty() && TryBeginTutorial(afterTutorialName, 0, true);
    curStepIndex_ = fromStep;
    curTutorialName_ = name;
    curAfterTutorialName_ = afterTutorialName;
    EventManager::Fire(Quenzal::Events::Tutorial_Change{name, fromStep});
    const auto* settings = Quenzal::State::SettingsController::Instance();
    // With tutorials turned off, this one is saved as finished right after its change event. The
    // result is still true, although by then it no longer runs.
    if (settings && !settings->IsTutorialsEnabled()) FinishTutorial(name, false);
    return true;
}

bool TutorialController::IsFinishedWithDependency(const TutorialInfo* info) const {
    if (!info) return false;
    // A finished tutorial may begin again while the one it depends on is unfinished: if B depends
    // on A and just B is finished, this is false and B is not held back.
    return IsTutorialFinished(info->Id) && (info->Depend.empty() || IsTutorialFinished(info->Depend));
}

bool TutorialController::IsBlocked(const TutorialInfo* info) const {
    if (!info) return false;
    // One unfinished blocker is enough to block; an empty list blocks nothing.
    return std::any_of(info->Blockers.begin(), info->Blockers.end(),
                       [this](const std::string& blocker) { return !IsTutorialFinished(blocker); });
}

bool TutorialController::EmitEvent(const std::string& name, const std::string& param) {
    Log::Trace(LogTag::Tutorial, "Event: '" + name + "': '" + param + "'");
    const TutorialStepInfo* step = CurTutorialStepInfo();
    if (!step) return false;
    // An empty Param on the step accepts every parameter. The forward event is tried first, so it
    // wins when both events match.
    if (name == step->Event && (step->Param.empty() || step->Param == param)) {
        NextStep();
        return true;
    }
    // The emptiness test keeps a step without a reverse event from going back on an event with an
    // empty name.
    if (!step->RevEvent.empty() && name == step->RevEvent && (step->RevParam.empty() || step->RevParam == param)) {
        PrevStep();
        return true;
    }
    return false;
}

void TutorialController::NextStep() {
    const TutorialInfo* info = CurTutorialInfo();
    if (!info) return;
    const int next = curStepIndex_ + 1;
    // With three steps, passing index 2 gives 3 and ends the tutorial.
    if (next >= static_cast<int>(info->Steps.size())) {
        Log::Trace(LogTag::Tutorial, "Tutorial (" + curTutorialName_ + ") has finished");
        // Without completeAfterShow_ the tutorial goes into the unsaved list alone, so it counts
        // as finished until that list is cleared and can be shown again later.
        if (completeAfterShow_) FinishTutorial(curTutorialName_, false);
        else OnTutorDone();
        return;
    }
    curStepIndex_ = next;
    EventManager::Fire(Quenzal::Events::Tutorial_Change{curTutorialName_, next});
    Log::Trace(LogTag::Tutorial, "Tutorial (" + curTutorialName_ + ") step (" + std::to_string(next) + ")");
}

void TutorialController::PrevStep() {
    // On the first step the event changes nothing, though EmitEvent still returns true for it.
    if (!CurTutorialInfo() || curStepIndex_ - 1 < 0) return;
    --curStepIndex_;
    EventManager::Fire(Quenzal::Events::Tutorial_Change{curTutorialName_, curStepIndex_});
    Log::Trace(LogTag::Tutorial,
               "Tutorial (" + curTutorialName_ + ") revert step (" + std::to_string(curStepIndex_) + ")");
}

void TutorialController::OnTutorDone() {
    // Listed before the after-tutorial is tried, so one that names this tutorial as a blocker can
    // begin.
    tutorialsIdsCompleted_.push_back(curTutorialName_);
    // Taken out first because the fields must be cleared before the next begin: TryBeginTutorial
    // refuses while a name is set, and it overwrites the after-tutorial.
    const std::string after = std::move(curAfterTutorialName_);
    curStepIndex_ = 0;
    curTutorialName_.clear();
    curAfterTutorialName_.clear();
    if (!after.empty()) TryBeginTutorial(after, 0, true);
}

// Changes the record without saving or firing an event, so callers can mark several tutorials and
// save once.
void TutorialController::SetFinished(const std::string& name) {
    Tutorial::TutorialState* saved = state_.Tutorials.Find(name);
    if (!saved) saved = &state_.Tutorials.Set(name, {});
    saved->IsFinished = true;
}

void TutorialController::FinishTutorial(const std::string& name, bool skip) {
    // `name` may be the running tutorial's own name, which OnTutorDone clears.
    const std::string finished = name;
    // This may start the after-tutorial, so listeners can get that one's Tutorial_Change before
    // the Tutorial_Finish of this one.
    OnTutorDone();
    SetFinished(finished);
    EventManager::Fire(Quenzal::Events::Tutorial_Finish{finished, skip});
    Owner().Save();
}

void TutorialController::CompleteTutorial(const std::string& id) {
    if (IsTutorialFinished(id)) return;
    // Tested before the record is made, so a failed call leaves the state as it was.
    if (!FindInfo(id)) throw std::out_of_range(id + " dosnt contain in tutorials dict");
    SetFinished(id);
    Owner().Save();
}

void TutorialController::ResetTempTutorialCompletedIds() {
    curStepIndex_ = 0;
    curTutorialName_.clear();
    curAfterTutorialName_.clear();
    tutorialsIdsCompleted_.clear();
}

void TutorialController::ForgetTutorial(const std::string& name) {
    // Removes every copy, as the list can hold a name more than once. A tutorial saved as finished
    // stays finished.
    std::erase(tutorialsIdsCompleted_, name);
    if (curTutorialName_ != name) return;
    curStepIndex_ = 0;
    curTutorialName_.clear();
    curAfterTutorialName_.clear();
}

void TutorialController::SkipCurrentTutorial() {
    if (!IsTutorialActive()) return;
    // Cleared first so that neither finish below starts another tutorial.
    curAfterTutorialName_.clear();
    // Copied because finishing the dependency already ends the running tutorial and clears its
    // name. If B depends on an unfinished A, A is finished first and then B, both reported as
    // skipped.
    const std::string name = curTutorialName_;
    if (const TutorialInfo* info = CurTutorialInfo(); info && !info->Depend.empty() && !IsTutorialFinished(info->Depend))
        FinishTutorial(info->Depend, true);
    FinishTutorial(name, true);
}

void TutorialController::ResetTutorials() {
    // Just the records that exist are reset; a tutorial without one gets none.
    for (const auto& [id, info] : DefsController::Instance()->Defs().Tutorials)
        if (Tutorial::TutorialState* saved = state_.Tutorials.Find(id)) saved->IsFinished = false;
    Owner().Save();
}

void TutorialController::CompleteAllTutorials() {
    // Unlike the reset, this makes a record for each defined tutorial that lacks one. No finish
    // events fire.
    for (const auto& [id, info] : DefsController::Instance()->Defs().Tutorials) SetFinished(id);
    Owner().Save();
}

}  // namespace Velmoran::State
