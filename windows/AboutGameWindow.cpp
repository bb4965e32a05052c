#include "windows/AboutGameWindow.h"

#include "platform/Application.h"
#include "state/locale/LocaleController.h"
#include "windows/CloneRefs.h"
#include "windows/PrivacyPolicyWindow.h"

namespace Velmoran::Game::UI {

void AboutGameWindow::RemapAfterClone(const Engine::CloneMap& map) {
    RemapRefs(map, privacyButton, termsButton, ccpaButton, ccpaParent, version);
}

void AboutGameWindow::Show() {
    GameWindow::Show();
    if (auto* text = version.Get())
        text->SetText(Quenzal::State::LocaleController::Instance()->TransFormat(VERSION_KEY, Engine::Application::Version()));
    // The same pages the consent screen opens.
    const auto open = [](const Engine::Ref<Engine::Button>& button, std::function<void()> PrivacyPolicyWindow::Pages::*page) {
        auto* b = button.Get();
        if (b == nullptr) return;
        b->RemoveAllListeners();
        b->AddListener([page] {
            if (const auto& action = PrivacyPolicyWindow::Actions.*page) action();
        });
    };
    open(privacyButton, &PrivacyPolicyWindow::Pages::OpenPrivacy);
    open(termsButton, &PrivacyPolicyWindow::Pages::OpenTerms);
}

}  // namespace Velmoran::Game::UI
