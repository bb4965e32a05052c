/*
 * Lets the player pick a look for a finished task's map object. OpenChoice asks for the window and
 * starts the preview; the window's callbacks then change the look, keep it or restore it. Two
 * indices carry this: currentViewIndex_ is the look on show, lastViewIndex_ the one to return to.
 * QuestCustomizationController stores the result and lets one choice be open at a time. Init must
 * come first, as it sets the task id and the animator keys.
 */
#include "map/QuestCustomization.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/logging/Log.h"
#include "presentation/windows/WindowManager.h"
#include "state/customization/QuestCustomizationController.h"
#include "state/tasks/TaskController.h"
#include "windows/QuestCustomizationWindow.h"

namespace Velmoran::Game::Map {

using Game::UI::WaitUntilWindowHide;
using Quenzal::Common::UI::WindowType;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::QuestCustomizationController;

// Builds the two animator parameter names once: "task_5" gives "task_5_preview" and
// "task_5_variant". An empty id throws before a field changes.
void QuestCustomization::Init(const std::string& taskId) {
    if (taskId.empty()) throw std::invalid_argument("taskId in QuestCustomization is null");
    taskId_ = taskId;
    animationPreviewKey_ = taskId + "_preview";
    animationSelectVariantKey_ = taskId + "_variant";
    TryUpdateView();
}

void QuestCustomization::TryUpdateView() {
    auto* controller = QuestCustomizationController::Instance();
    // Migration runs before the index is read, so the look shown is the one found after it.
    controller->TryMigrateCusomization(taskId_);
    SelectCustomizationByIndex(controller->GetViewIndexByTaskId(taskId_));
    lastViewIndex_ = currentViewIndex_;
}

// Changes only the look on show; lastViewIndex_ stays, which is what lets a cancel go back.
void QuestCustomization::SelectCustomizationByIndex(int index) {
    if (auto* anim = animator.Get()) anim->SetInteger(animationSelectVariantKey_, index);
    currentViewIndex_ = index;
}

void QuestCustomization::OnPointerClick(const Engine::PointerEventData&) {
    if (State::TaskController::Instance()->TaskIsCompleted(taskId_)) ActivateCustomization();
}

// Drops the wait OpenChoice returns; when another choice is open, the hold does nothing.
void QuestCustomization::ActivateCustomization() { OpenChoice(); }

// The preview starts on the look in force, or on the first look when the
// task never had one.
std::shared_ptr<WaitUntilWindowHide> QuestCustomization::OpenChoice() {
    auto* controller = QuestCustomizationController::Instance();
    if (controller->HasActiveCustomization()) return nullptr;
    auto hidden = WaitUntilWindowHide::ForRequest(WindowType::QuestCustomizationWindow);
    // The callbacks hold a Ref, not `this`, so they do nothing once the object is gone. The task
    // id is copied for the same reason.
    Engine::Ref<QuestCustomization> self(this);
    Quenzal::Common::UI::WindowManager::ShowWindow<Game::UI::QuestCustomizationWindow>(
        [self, taskId = taskId_](Game::UI::QuestCustomizationWindow& window) {
            window.Show(
                [self] {
                    if (auto* quest = self.Get()) quest->ApplyCustomization();
                },
                [self](int index) {
                    if (auto* quest = self.Get()) quest->SelectCustomizationFromWindow(index);
                },
                [self] {
                    if (auto* quest = self.Get()) quest->CancelCustomization();
                },
                taskId);
        });
    SetPreview(true);
    controller->ActivateCustomization(taskId_);
    // An index of -1 becomes 0, while lastViewIndex_ keeps -1: picking look 2 and applying stores
    // 2, closing goes back to -1.
    SelectCustomizationByIndex(std::max(lastViewIndex_, 0));
    return hidden;
}

void QuestCustomization::SelectCustomizationFromWindow(int index) {
    SelectCustomizationByIndex(index);
    if (auto* effect = variantChangedEffect.Get()) effect->Play();
}

void QuestCustomization::ApplyCustomization() {
    SetPreview(false);
    QuestCustomizationController::Instance()->ApplyCustomization(taskId_, currentViewIndex_);
    lastViewIndex_ = currentViewIndex_;
}

// The old index goes to the controller too, so closing ends the choice through the same call as
// applying does.
void QuestCustomization::CancelCustomization() {
    SetPreview(false);
    SelectCustomizationByIndex(lastViewIndex_);
    QuestCustomizationController::Instance()->ApplyCustomization(taskId_, lastViewIndex_);
}

// Ends at once unless the controller has this task's choice in progress; ForceShowRoutine opens
// without that question.
Engine::Routine QuestCustomization::UpdateProgressRoutine() {
    if (!QuestCustomizationController::Instance()->CustomizationInProgressByTaskId(taskId_)) co_return;
    co_await ShowChoiceRoutine();
}

Engine::Routine QuestCustomization::ForceShowRoutine() { co_await ShowChoiceRoutine(); }

// A choice whose window never opened ends as a closed one does, so that the
// next hold opens it again.
Engine::Routine QuestCustomization::ShowChoiceRoutine() {
    const std::shared_ptr<WaitUntilWindowHide> hidden = OpenChoice();
    if (!hidden) {
        Log::TraceWarningFormat(LogTag::Map, "QuestCustomization {0}: another choice is open, this one is passed over.",
                                taskId_);
        co_return;
    }
    const Engine::Ref<QuestCustomization> self(this);
    co_await std::shared_ptr<Engine::CustomWait>(hidden);
    // Only a window that came to nothing needs the cancel below, which ends the preview and brings
    // back the earlier look.
    if (!hidden->CameToNothing()) co_return;
    Log::TraceWarningFormat(LogTag::Map, "QuestCustomization {0}: its choice window did not open.", taskId_);
    if (auto* quest = self.Get()) quest->CancelCustomization();
}

void QuestCustomization::SetPreview(bool preview) {
    if (auto* anim = animator.Get()) anim->SetBool(animationPreviewKey_, preview);
}

}  // namespace Velmoran::Game::Map
