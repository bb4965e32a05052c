#pragma once
#include "state/StateController.h"
#include "state/settings/State.h"

namespace Quenzal::State {

// The player's switches for music, sounds and tutorials (save key
// "settings"). Every change is announced (Settings_MusicChange,
// Settings_SoundChange) and saved at once.
class SettingsController : public StateController<SettingsController> {
public:
    using StateController::StateController;

    // Runs only when the save has a "settings" element; announces both
    // sound switches afterwards.
    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;
    // Mirrors music and sounds into the preference store.
    void SaveBeside() override;

    bool MusicOn() const { return state_.MusicOn; }
    void SetMusicOn(bool on);
    bool SoundsOn() const { return state_.SoundsOn; }
    void SetSoundsOn(bool on);

    // While off, the tutorial controller finishes every tutorial as it begins.
    bool IsTutorialsEnabled() const { return state_.TutorialsOn; }
    void DisableTutorials() { SetTutorialsOn(false); }
    void ForceEnableTutorials() { SetTutorialsOn(true); }

private:
    void SetTutorialsOn(bool on);

    Settings::State state_;
};

}  // namespace Quenzal::State
