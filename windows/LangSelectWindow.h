#pragma once
#include "platform/Ref.h"
#include "platform/SystemLanguage.h"
#include "platform/ui/Button.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// The language choice: the current language's button is off; another one
// switches the texts and draws the scene again in them.
class LangSelectWindow : public GameWindow<LangSelectWindow> {
public:
    // Set on the template.
    Engine::Ref<Engine::Button> enBtn, ruBtn;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    void Show();
    void HideWindow();
    void ChangeLang(Engine::SystemLanguage lang);

protected:
    void OnCreate() override;
};

}  // namespace Velmoran::Game::UI
