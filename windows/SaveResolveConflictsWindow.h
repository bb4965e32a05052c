#pragma once
#include <optional>
#include <string>

#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/download/StateMainValues.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// Shows the local save and the downloaded one side by side (level, gold,
// stars, and when the cloud copy was saved) and lets the player keep one:
// the cloud-save download then resolves the conflict with it.
class SaveResolveConflictsWindow : public GameWindow<SaveResolveConflictsWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Label> localLevel, localGold, localStars;
    Engine::Ref<Engine::Label> remoteLevel, remoteGold, remoteStars, remoteSaveDate;
    Engine::Ref<Engine::Button> remoteSaveButton, localSaveButton;

    SaveResolveConflictsWindow() = default;
    SaveResolveConflictsWindow(const SaveResolveConflictsWindow& other);
    void RemapAfterClone(const Engine::CloneMap& map) override;

    // `time` is the cloud save's server time as text; a time that does not
    // read leaves the date empty.
    void Show(const State::StateMainValues& localState, const State::StateMainValues& remoteState,
              const std::string& time);
    void Hide();

    // Unix seconds of a time written as "2026-12-26T13:45:00[Z]" or
    // "12/26/2026 13:45:00", taken as UTC.
    static std::optional<long long> ParseTime(const std::string& text);
    // The short date and time of the current language, in local time.
    static std::string FormatLocalTime(long long utcSeconds);

protected:
    void OnCreate() override;

private:
    void UseLocalSave();
    void UseRemoteSave();
};

}  // namespace Velmoran::Game::UI
