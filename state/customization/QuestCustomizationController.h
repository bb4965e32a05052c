#pragma once
#include <string>

#include "state/StateController.h"
#include "state/customization/State.h"

namespace Velmoran::State {

// The chosen look of every customizable task (save key
// "quest_customization_controller") and whether a choice is under way. A
// record open when the game stopped stays in progress, so the map reopens
// its window; that a choice window is open now is not saved.
class QuestCustomizationController : public Quenzal::State::StateController<QuestCustomizationController> {
public:
    static constexpr const char* TUTORIAL_ID = "map_introduce_customization";

    using StateController::StateController;

    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    // The customization tutorial begins with the first choice window and
    // ends with the introduction after it.
    bool TryBeginTutorial();
    // False unless the customization tutorial is the one running.
    bool TryFinishTutorial();

    bool TryGetCustomizationStateByTaslId(const std::string& taskId,
                                          const QuestCustomization::CustomizationState*& state) const;
    bool CustomizationInProgressByTaskId(const std::string& taskId) const;
    // The saved choice, else the task's default look; a task the
    // definitions lack raises std::runtime_error.
    int GetViewIndexByTaskId(const std::string& taskId) const;
    // A completed task from before customizations existed gets look 0, and
    // the customization tutorial never starts.
    void TryMigrateCusomization(const std::string& taskId);
    // Stores the look, ends the choice; saves.
    void ApplyCustomization(const std::string& taskId, int index);
    // Marks the choice under way, the record keeping the task's current
    // look; saves.
    void ActivateCustomization(const std::string& taskId);
    bool HasActiveCustomization() const { return hasActiveCustomization_; }

private:
    QuestCustomization::CustomizationState& Record(const std::string& taskId);

    QuestCustomization::QuestCustomizationState state_;
    bool hasActiveCustomization_ = false;
};

}  // namespace Velmoran::State
