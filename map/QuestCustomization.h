#pragma once
#include <memory>
#include <string>

#include "map/IManagedClickHandler.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "windows/WaitUntilWindowHide.h"

namespace Velmoran::Game::Map {

// The map object of a task the player may dress in one of several looks
// once the task is done: its animator shows the look (the int "<task>_variant")
// and, while the choice window is open, the preview (the bool
// "<task>_preview"). A hold on the finished object opens the choice; apply
// keeps the look picked in the window, closing it returns to the look before.
class QuestCustomization : public Engine::ClonableComponent<QuestCustomization>, public IManagedClickHandler {
public:
    // Set in the scene.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::ParticleSystem> variantChangedEffect;
    std::string _clickPrioritySortingLayerName = "map_quest";

    // An empty id raises std::invalid_argument; shows the task's look.
    void Init(const std::string& taskId);
    void TryUpdateView();
    void SelectCustomizationByIndex(int index);
    // Opens the choice window unless a choice is open already.
    void ActivateCustomization();
    // The window's three callbacks.
    void SelectCustomizationFromWindow(int index);
    void ApplyCustomization();
    void CancelCustomization();
    // Reopens a choice the game stopped in, and waits until it closes.
    Engine::Routine UpdateProgressRoutine();
    // Opens the choice after the task completes, and waits until it closes.
    Engine::Routine ForceShowRoutine();

    const std::string& TaskId() const { return taskId_; }
    int CurrentViewIndex() const { return currentViewIndex_; }

    std::string GetSortingLayerName() const override { return _clickPrioritySortingLayerName; }
    // A hold on the object of a completed task.
    void OnPointerClick(const Engine::PointerEventData& data) override;
    Tovask::Helpers::ClickType GetClickType() const override { return Tovask::Helpers::ClickType::ON_HOLD_CLICK; }

private:
    // Opens the choice window unless a choice is open already: the wait for
    // the window asked for, or null.
    std::shared_ptr<Game::UI::WaitUntilWindowHide> OpenChoice();
    // Opens the choice and waits until it closes; a choice that cannot open
    // is logged and passed over.
    Engine::Routine ShowChoiceRoutine();
    void SetPreview(bool preview);

    std::string taskId_;
    std::string animationPreviewKey_;
    std::string animationSelectVariantKey_;
    int lastViewIndex_ = -1;
    int currentViewIndex_ = -1;
};

}  // namespace Velmoran::Game::Map
