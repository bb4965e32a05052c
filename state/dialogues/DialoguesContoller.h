#pragma once
#include <string>

#include "state/StateController.h"
#include "state/dialogues/State.h"
#include "state/links/IStarterHooks.h"
#include "state/links/IStoryProgress.h"

namespace Velmoran::State {

// Which story dialogues have been shown (save key "dialogues"). After the
// start-up loads every defined dialogue has a record, so the unlock rules
// can ask about any of them. The misspelt name is the one the rest of the
// game knows.
class DialoguesContoller : public Quenzal::State::StateController<DialoguesContoller>,
                           public IDialogueProgress,
                           public IDialogueReset {
public:
    using StateController::StateController;

    // Records of saves from 3.2.6 on; saves from 3.0.0 are rebuilt from the
    // completed levels; older ones start with nothing shown.
    void Load(pugi::xml_node node) override;
    // Adds a NOT_SHOWN record for every defined dialogue without one; saves.
    void PostLocalLoad() override;
    void Save(pugi::xml_node elem) override;

    // An id without a record raises std::out_of_range
    // "key <id> dosnt contain in dialogueProgressDict".
    const DialogueProgress& GetDialogueProgress(const std::string& dialogueId) const;
    // For the unlock rules; raises as GetDialogueProgress.
    DialogueState GetDialogueState(const std::string& dialogueId) const override {
        return GetDialogueProgress(dialogueId).State;
    }
    // Both make the record when missing, set it and save.
    void DialogueShown(const std::string& dialogueId) { SetState(dialogueId, DialogueState::SHOWN); }
    void ResetDialogue(const std::string& dialogueId) override { SetState(dialogueId, DialogueState::NOT_SHOWN); }

    const OrderedDict<DialogueProgress>& DialoguesProgress() const { return state_.Progress; }

private:
    void SetState(const std::string& dialogueId, DialogueState state);
    void InitState();

    Dialogues::State state_;
};

}  // namespace Velmoran::State
