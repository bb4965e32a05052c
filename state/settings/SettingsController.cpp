/*
 * Holds the player's switches and passes changes on. A setter stores the value, fires its event if
 * it has one and then has the owner save, without checking whether the value is new.
 */
#include "state/settings/SettingsController.h"

#include "events/EventManager.h"
#include "events/records/StateEvents.h"
#include "state/GameState.h"

namespace Quenzal::State {

using Events::EventManager;

void SettingsController::Load(pugi::xml_node node) {
    state_.Load(node);
    // Fired after the whole state is read, so a listener that asks for either switch gets the
    // loaded value.
    EventManager::Fire(Events::Settings_MusicChange{state_.MusicOn});
    EventManager::Fire(Events::Settings_SoundChange{state_.SoundsOn});
}

void SettingsController::Save(pugi::xml_node elem) { state_.Save(elem); }

void SettingsController::SaveBeside() { state_.SavePreferences(); }

void SettingsController::SetMusicOn(bool on) {
    state_.MusicOn = on;
    EventManager::Fire(Events::Settings_MusicChange{on});
    Owner().Save();
}

void SettingsController::SetSoundsOn(bool on) {
    state_.SoundsOn = on;
    EventManager::Fire(Events::Settings_SoundChange{on});
    Owner().Save();
}

void SettingsController::SetTutorialsOn(bool on) {
    state_.TutorialsOn = on;
    Owner().Save();
}

}  // namespace Quenzal::State
