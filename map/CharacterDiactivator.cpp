#include "map/CharacterDiactivator.h"

#include "events/EventManager.h"
#include "platform/GameObject.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::Game::Map {

using Quenzal::Events::EventManager;

void CharacterDiactivator::OnCreate() {
    EventManager::Subscribe<Tovask::Events::OnPostStart2>(this, &CharacterDiactivator::OnPostStart2);
}

void CharacterDiactivator::OnRemoved() { Unsubscribe(); }

void CharacterDiactivator::Unsubscribe() {
    if (EventManager::Exists())
        EventManager::Unsubscribe<Tovask::Events::OnPostStart2>(this, &CharacterDiactivator::OnPostStart2);
}

void CharacterDiactivator::OnPostStart2(const Tovask::Events::OnPostStart2&) {
    Unsubscribe();
    Object().SetActive(!State::ProgressController::Instance()->IsLevelCompleted(levelConditionId));
}

}  // namespace Velmoran::Game::Map
