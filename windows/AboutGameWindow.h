#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// The game's version, with the privacy policy and the terms of use, and the
// opt-out of sharing the player's data while the publisher SDK offers it.
// A page that no browser could open says so in a line on the window.
class AboutGameWindow : public GameWindow<AboutGameWindow> {
public:
    static constexpr const char* VERSION_KEY = "common/about_game_window/version";

    // Set on the template.
    Engine::Ref<Engine::Button> privacyButton, termsButton, ccpaButton;
    Engine::Ref<Engine::GameObject> ccpaParent, ccpaDoneText, linkFailedText;
    Engine::Ref<Engine::Label> version;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void Show();

private:
    void BindPages();
    void ShowOptOut();
};

}  // namespace Velmoran::Game::UI
