#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// The game's version, with the privacy policy and the terms of use. The
// privacy opt-out part keeps its template state: no publisher SDK asks for it.
class AboutGameWindow : public GameWindow<AboutGameWindow> {
public:
    static constexpr const char* VERSION_KEY = "common/about_game_window/version";

    // Set on the template.
    Engine::Ref<Engine::Button> privacyButton, termsButton, ccpaButton;
    Engine::Ref<Engine::GameObject> ccpaParent;
    Engine::Ref<Engine::Label> version;

    void RemapAfterClone(const Engine::CloneMap& map) override;
    void Show();
};

}  // namespace Velmoran::Game::UI
