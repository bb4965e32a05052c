/*
 * Offers English and Russian, with the button of the current language switched off each time the
 * window is shown. A tap on the other button stores the new locale, closes the window and reloads
 * the scene.
 */
#include "windows/LangSelectWindow.h"

#include "state/ScenesController.h"
#include "state/locale/LocaleController.h"

namespace Velmoran::Game::UI {

using Engine::SystemLanguage;
using Quenzal::State::LocaleController;

void LangSelectWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(enBtn, ruBtn); }

void LangSelectWindow::OnCreate() {
    GameWindow::OnCreate();
    // The listeners hold a reference that they check on each tap, not a bare pointer, so a tap
    // after the window is gone does nothing.
    Engine::Ref<LangSelectWindow> self(this);
    const auto bind = [&self](const Engine::Ref<Engine::Button>& button, SystemLanguage lang) {
        if (auto* b = button.Get())
            b->AddListener([self, lang] {
                if (auto* window = self.Get()) window->ChangeLang(lang);
            });
    };
    bind(enBtn, SystemLanguage::English);
    bind(ruBtn, SystemLanguage::Russian);
}

void LangSelectWindow::Show() {
    const SystemLanguage current = LocaleController::Instance()->CurrentLocale();
    if (auto* button = enBtn.Get()) button->SetInteractable(current != SystemLanguage::English);
    if (auto* button = ruBtn.Get()) button->SetInteractable(current != SystemLanguage::Russian);
    GameWindow::Show();
}

void LangSelectWindow::HideWindow() {
    if (auto* controller = Controller()) controller->Hide();
}

void LangSelectWindow::ChangeLang(SystemLanguage lang) {
    // The locale has to change before the reload, or the scene would be drawn again in the old
    // language.
    LocaleController::Instance()->SetCurrentLocale(lang);
    HideWindow();
    if (auto* scenes = State::ScenesController::Instance()) scenes->ReloadCurrentScene();
}

}  // namespace Velmoran::Game::UI
