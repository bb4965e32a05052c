#include "windows/AboutGameWindow.h"

#include "platform/Application.h"
#include "platform/PallixGDPR.h"
#include "state/locale/LocaleController.h"
#include "windows/PrivacyPolicyWindow.h"

namespace Velmoran::Game::UI {

void AboutGameWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(privacyButton, termsButton, ccpaButton, ccpaParent, ccpaDoneText, linkFailedText, version);
}

void AboutGameWindow::Show() {
    GameWindow::Show();
    if (auto* text = version.Get())
        text->SetText(Quenzal::State::LocaleController::Instance()->TransFormat(VERSION_KEY, Engine::Application::Version()));
    BindPages();
    ShowOptOut();
}

// The same pages the consent screen opens; a page not opened shows the line
// that says so, an opened one takes it away.
void AboutGameWindow::BindPages() {
    if (auto* line = linkFailedText.Get()) line->SetActive(false);
    const Engine::Ref<Engine::GameObject> failed = linkFailedText;
    const auto open = [failed](const Engine::Ref<Engine::Button>& button, PrivacyPolicyWindow::Page PrivacyPolicyWindow::Pages::*page) {
        auto* b = button.Get();
        if (b == nullptr) return;
        b->RemoveAllListeners();
        b->AddListener([failed, page] {
            const auto& action = PrivacyPolicyWindow::Actions.*page;
            const bool opened = action && action();
            if (auto* line = failed.Get()) line->SetActive(!opened);
        });
    };
    open(privacyButton, &PrivacyPolicyWindow::Pages::OpenPrivacy);
    open(termsButton, &PrivacyPolicyWindow::Pages::OpenTerms);
}

// Offered while the player still shares; pressed once, it is gone for good,
// and a line in its place says the choice was taken.
void AboutGameWindow::ShowOptOut() {
    using Pallix::PallixGDPR;
    using Preference = PallixGDPR::PallixCCPAUserPreference;
    auto* parent = ccpaParent.Get();
    auto* button = ccpaButton.Get();
    if (!parent || !button || !PallixGDPR::shouldShowCCPAButton()) return;
    const bool sharing = PallixGDPR::getCurrentCCPAUserPrefrences() == Preference::PallixCCPAUserPreferenceShare;
    if (auto* done = ccpaDoneText.Get()) done->SetActive(!sharing);
    if (!sharing) return;
    parent->SetActive(true);
    button->RemoveAllListeners();
    const Engine::Ref<Engine::GameObject> part = ccpaParent, done = ccpaDoneText;
    button->AddListener([part, done] {
        PallixGDPR::setUserChangedCCPAPrefrences(Preference::PallixCCPAUserPreferenceNotSharing);
        if (auto* shown = part.Get()) shown->SetActive(false);
        if (auto* line = done.Get()) line->SetActive(true);
    });
}

}  // namespace Velmoran::Game::UI
