/*
 * Waits for one OnPostStart2 event, then shows or hides its object by whether the level is
 * completed.
 */
#include "map/CharacterDiactivator.h"

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::Game::Map {

using Quenzal::Events::EventManager;

void CharacterDiactivator::OnCreate() {
    postStart2_ = EventManager::Subscribe<Tovask::Events::OnPostStart2>(this, &CharacterDiactivator::OnPostStart2);
}

void CharacterDiactivator::OnRemoved() { postStart2_.Reset(); }

void CharacterDiactivator::OnPostStart2(const Tovask::Events::OnPostStart2&) {
    // Dropped first, so later events cannot repeat the check.
    postStart2_.Reset();
    // This also switches the object on while the level is not completed.
    Object().SetActive(!State::ProgressController::Instance()->IsLevelCompleted(levelConditionId));
}

}  // namespace Velmoran::Game::Map
