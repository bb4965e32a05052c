#pragma once
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// The level's pause window, opened by the level screen's back button: leave
// the level (after asking) or read about the game. Each choice hides this
// window before the next one opens.
class LevelSettingsWindow : public GameWindow<LevelSettingsWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> leaveButton, aboutButton;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void OnLeave();
    void OnAbout();

protected:
    void OnCreate() override;

private:
    void Hide();
};

}  // namespace Velmoran::Game::UI
