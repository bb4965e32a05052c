/*
 * Keeps one record per task with its chosen look and moves it through a choice: activating marks
 * the record as in progress, applying closes it with the picked index, and both save at once.
 * Lookups read the record first; the look index falls back on the task definition. The in-progress
 * mark belongs to the saved record, while the active-choice flag lives in memory and follows the
 * last activate or apply call. Loading needs the definitions in place, since saved records are
 * checked against their task list.
 */
#include "state/customization/QuestCustomizationController.h"

#include <stdexcept>

#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/tasks/TaskController.h"
#include "state/tutorial/TutorialController.h"

namespace Velmoran::State {

using QuestCustomization::CustomizationState;

void QuestCustomizationController::Load(pugi::xml_node node) {
    state_ = QuestCustomization::QuestCustomizationState{}.Load(node, DefsController::Instance()->Defs().TaksInfo);
}

void QuestCustomizationController::Save(pugi::xml_node elem) { state_.Save(elem); }

bool QuestCustomizationController::TryBeginTutorial() {
    return TutorialController::Instance()->TryBeginTutorial(TUTORIAL_ID, 0, false);
}

bool QuestCustomizationController::TryFinishTutorial() {
    auto* tutorials = TutorialController::Instance();
    // Both tests are needed: a finished tutorial is not finished again, and a different tutorial
    // that is running is left alone.
    if (tutorials->IsTutorialFinished(TUTORIAL_ID) || tutorials->CurTutorialName() != TUTORIAL_ID) return false;
    tutorials->FinishTutorial(TUTORIAL_ID, false);
    return true;
}

bool QuestCustomizationController::TryGetCustomizationStateByTaslId(const std::string& taskId,
                                                                    const CustomizationState*& state) const {
    state = state_.QuestStatesDict.Find(taskId);
    return state != nullptr;
}

bool QuestCustomizationController::CustomizationInProgressByTaskId(const std::string& taskId) const {
    const CustomizationState* record = state_.QuestStatesDict.Find(taskId);
    return record && record->InProgress;
}

int QuestCustomizationController::GetViewIndexByTaskId(const std::string& taskId) const {
    if (const CustomizationState* record = state_.QuestStatesDict.Find(taskId)) return record->SelectedViewIndex;
    const TaskInfo* task = nullptr;
    if (!TaskController::TryGetTaskInfo(taskId, task)) throw std::runtime_error("cant find task " + taskId + " in taskInfos ");
    return task->DefaulCustomizationViewIndex;
}

void QuestCustomizationController::TryMigrateCusomization(const std::string& taskId) {
    // A record, even one still in progress, ends the migration here. The first run makes that
    // record, so later calls change nothing.
    if (state_.QuestStatesDict.Contains(taskId) || !TaskController::Instance()->TaskIsCompleted(taskId)) return;
    ApplyCustomization(taskId, 0);
    TutorialController::Instance()->CompleteTutorial(TUTORIAL_ID);
}

void QuestCustomizationController::ApplyCustomization(const std::string& taskId, int index) {
    CustomizationState& record = Record(taskId);
    record.InProgress = false;
    record.SelectedViewIndex = index;
    Owner().Save();
    hasActiveCustomization_ = false;
}

void QuestCustomizationController::ActivateCustomization(const std::string& taskId) {
    Record(taskId).InProgress = true;
    Owner().Save();
    hasActiveCustomization_ = true;
}

// A new record keeps the look the task shows, so that what the choice window
// marks does not hang on whether it is set up before or after the record.
CustomizationState& QuestCustomizationController::Record(const std::string& taskId) {
    if (CustomizationState* record = state_.QuestStatesDict.Find(taskId)) return *record;
    CustomizationState record(taskId);
    // No record exists yet, so this gives the default look from the definition. An undefined task
    // throws here, before anything is stored or saved.
    record.SelectedViewIndex = GetViewIndexByTaskId(taskId);
    return state_.QuestStatesDict.Set(taskId, std::move(record));
}

}  // namespace Velmoran::State
