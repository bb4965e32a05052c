/*
 * Listens for shown dialogues and runs a subclass's Act when the id matches its own. The
 * subscription is held from OnBegin to OnRemoved, and two of the actions set the map up again
 * while the third starts a level.
 */
#include "map/AfterDialogueAction.h"

#include <exception>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "map/MapHolder.h"
#include "state/level/LevelController.h"

namespace Velmoran::Game::Map {

using Quenzal::Events::EventManager;

void AfterDialogueAction::OnBegin() {
    dialogueShown_ =
        EventManager::Subscribe<Tovask::Events::OnDialogueShown>(this, &AfterDialogueAction::OnDialogueShown);
}

void AfterDialogueAction::OnRemoved() {
    dialogueShown_.Reset();
}

void AfterDialogueAction::OnDialogueShown(const Tovask::Events::OnDialogueShown& e) {
    // The id is compared at each event, so one set after construction counts.
    if (e.id == dialogueId) Act();
}

void AliveZoneAfterDialogue::Act() {
    // With no map there is nothing to set up, and the event passes quietly.
    if (auto* holder = map.Get()) holder->Setup();
}

void OpenNextZoneAfterDialogue::Act() {
    if (auto* holder = map.Get()) holder->Setup();
}

// A level that cannot start is logged; the dialogue has closed either way.
void LevelStarterAfterDialogue::Act() {
    // Caught here so that the exception does not travel on into the code that raised the event.
    try {
        State::LevelController::Instance()->StartLevel(levelId, false, {}, State::LoadingMode::Tip);
    } catch (const std::exception& e) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Map,
                                        "the level " + levelId + " after dialogue " + dialogueId + " did not start: " + e.what());
    }
}

}  // namespace Velmoran::Game::Map
