#include "map/AfterDialogueAction.h"

#include "events/EventManager.h"
#include "map/MapHolder.h"
#include "state/level/LevelController.h"

namespace Velmoran::Game::Map {

using Quenzal::Events::EventManager;

void AfterDialogueAction::OnBegin() {
    EventManager::Subscribe<Tovask::Events::OnDialogueShown>(this, &AfterDialogueAction::OnDialogueShown);
}

void AfterDialogueAction::OnRemoved() {
    if (EventManager::Exists())
        EventManager::Unsubscribe<Tovask::Events::OnDialogueShown>(this, &AfterDialogueAction::OnDialogueShown);
}

void AfterDialogueAction::OnDialogueShown(const Tovask::Events::OnDialogueShown& e) {
    if (e.id == dialogueId) Act();
}

void AliveZoneAfterDialogue::Act() {
    if (auto* map = MapHolder::Instance()) map->Setup();
}

void OpenNextZoneAfterDialogue::Act() {
    if (auto* map = MapHolder::Instance()) map->Setup();
}

void LevelStarterAfterDialogue::Act() {
    State::LevelController::Instance()->StartLevel(levelId, false, {}, State::LoadingMode::Tip);
}

}  // namespace Velmoran::Game::Map
