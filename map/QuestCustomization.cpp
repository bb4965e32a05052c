#include "map/QuestCustomization.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "presentation/windows/WindowManager.h"
#include "state/customization/QuestCustomizationController.h"
#include "state/tasks/TaskController.h"
#include "windows/QuestCustomizationWindow.h"
#include "windows/WaitUntilWindowHide.h"

namespace Velmoran::Game::Map {

using Quenzal::Common::UI::WindowType;
using State::QuestCustomizationController;

void QuestCustomization::Init(const std::string& taskId) {
    if (taskId.empty()) throw std::invalid_argument("taskId in QuestCustomization is null");
    taskId_ = taskId;
    animationPreviewKey_ = taskId + "_preview";
    animationSelectVariantKey_ = taskId + "_variant";
    TryUpdateView();
}

void QuestCustomization::TryUpdateView() {
    auto* controller = QuestCustomizationController::Instance();
    controller->TryMigrateCusomization(taskId_);
    SelectCustomizationByIndex(controller->GetViewIndexByTaskId(taskId_));
    lastViewIndex_ = currentViewIndex_;
}

void QuestCustomization::SelectCustomizationByIndex(int index) {
    if (auto* anim = animator.Get()) anim->SetInteger(animationSelectVariantKey_, index);
    currentViewIndex_ = index;
}

void QuestCustomization::OnPointerClick(const Engine::PointerEventData&) {
    if (State::TaskController::Instance()->TaskIsCompleted(taskId_)) ActivateCustomization();
}

// The preview starts on the look in force, or on the first look when the
// task never had one.
void QuestCustomization::ActivateCustomization() {
    auto* controller = QuestCustomizationController::Instance();
    if (controller->HasActiveCustomization()) return;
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
    SelectCustomizationByIndex(std::max(lastViewIndex_, 0));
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

void QuestCustomization::CancelCustomization() {
    SetPreview(false);
    SelectCustomizationByIndex(lastViewIndex_);
    QuestCustomizationController::Instance()->ApplyCustomization(taskId_, lastViewIndex_);
}

Engine::Routine QuestCustomization::UpdateProgressRoutine() {
    if (!QuestCustomizationController::Instance()->CustomizationInProgressByTaskId(taskId_)) co_return;
    ActivateCustomization();
    co_await WaitForWindow();
}

Engine::Routine QuestCustomization::ForceShowRoutine() {
    ActivateCustomization();
    co_await WaitForWindow();
}

Engine::Routine QuestCustomization::WaitForWindow() {
    co_await std::make_shared<Game::UI::WaitUntilWindowHide>(WindowType::QuestCustomizationWindow);
}

void QuestCustomization::SetPreview(bool preview) {
    if (auto* anim = animator.Get()) anim->SetBool(animationPreviewKey_, preview);
}

}  // namespace Velmoran::Game::Map
