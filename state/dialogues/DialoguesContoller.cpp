/*
 * Keeps the shown or not shown record of each story dialogue across saves. Load restores the
 * records or rebuilds them by migration, depending on the save's version, and PostLocalLoad then
 * fills in the defined dialogues that still lack one. Changes made later go through SetState,
 * which saves the game at once.
 */
#include "state/dialogues/DialoguesContoller.h"

#include <stdexcept>

#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/migrations/StateMigrationHelpers.h"

namespace Velmoran::State {

void DialoguesContoller::Load(pugi::xml_node node) {
    const int version = Owner().Version;
    if (StateMigrationHelpers::NeedResetProgress(version)) return;
    auto markShown = [this](const std::string& id) { DialogueShown(id); };
    if (StateMigrationHelpers::TryMigrateProgress(version)) {
        // Starts from an empty state, so only what the migration marks counts as shown.
        state_ = Dialogues::State{};
        StateMigrationHelpers::TryMigrateDialogues(markShown);
    } else {
        state_ = Dialogues::State{}.Load(node, DefsController::Instance()->Defs().Dialogues);
    }
    // Runs after both branches, because it marks dialogues on top of the records they have just
    // put in place.
    StateMigrationHelpers::TryMigrateFirstDialogues(version, markShown);
}

void DialoguesContoller::PostLocalLoad() {
    StateController::PostLocalLoad();
    InitState();
}

void DialoguesContoller::Save(pugi::xml_node elem) { state_.Save(elem); }

const DialogueProgress& DialoguesContoller::GetDialogueProgress(const std::string& dialogueId) const {
    const DialogueProgress* record = state_.Progress.Find(dialogueId);
    if (!record) throw std::out_of_range("key " + dialogueId + " dosnt contain in dialogueProgressDict");
    return *record;
}

void DialoguesContoller::SetState(const std::string& dialogueId, DialogueState state) {
    DialogueProgress* record = state_.Progress.Find(dialogueId);
    // Set returns the stored record, so the state below is written into the dictionary and not
    // into a temporary.
    if (!record) record = &state_.Progress.Set(dialogueId, DialogueProgress(dialogueId));
    record->State = state;
    Owner().Save();
}

void DialoguesContoller::InitState() {
    for (const auto& [id, dialogue] : DefsController::Instance()->Defs().Dialogues)
        if (!state_.Progress.Contains(id)) state_.Progress.Set(id, DialogueProgress(id));
    Owner().Save();
}

}  // namespace Velmoran::State
