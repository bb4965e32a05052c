/*
 * Builds the consent screen in code and runs it. BuildPrivacyPolicyScreen creates the objects,
 * fills the window's references and calls Localize, and returns the screen inactive; Show then
 * activates it. OnBegin ties the buttons to Confirm and to the page functions in the static
 * Actions, whose result ShowOpened turns into the failure line. The outcome is left in
 * wasConfirmed_, for the owner to read through WasConfirmed.
 */
#include "windows/PrivacyPolicyWindow.h"

#include <string>
#include <utility>

#include "core/logging/Log.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "state/locale/LocaleTable.h"
#include "state/locale/Utils.h"

namespace Velmoran::Game::UI {

// Copies the widget references alone. The canvas group, the fade and the confirmed flag are per
// screen: OnCreate finds the group again, and a clone starts unconfirmed.
PrivacyPolicyWindow::PrivacyPolicyWindow(const PrivacyPolicyWindow& other)
    : ClonableComponent(other),
      confirmBtn(other.confirmBtn),
      privacyBtn(other.privacyBtn),
      termsBtn(other.termsBtn),
      welcomeTitle(other.welcomeTitle),
      privacyTitle(other.privacyTitle),
      privacyBtnLabel(other.privacyBtnLabel),
      termsTitle(other.termsTitle),
      termsBtnLabel(other.termsBtnLabel),
      confirmBtnLabel(other.confirmBtnLabel),
      linkFailedText(other.linkFailedText) {}

void PrivacyPolicyWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(confirmBtn, privacyBtn, termsBtn, welcomeTitle, privacyTitle, privacyBtnLabel, termsTitle, termsBtnLabel,
              confirmBtnLabel, linkFailedText);
}

void PrivacyPolicyWindow::OnCreate() {
    canvasGroup_ = Object().GetComponent<Engine::CanvasGroup>();
    // Confirm fades through this group, so one is added when the object has none.
    if (!canvasGroup_) canvasGroup_ = &Object().AddComponent<Engine::CanvasGroup>();
}

void PrivacyPolicyWindow::OnBegin() {
    Engine::Ref<PrivacyPolicyWindow> self(this);
    // Ties a button to an action on the window; a missing button is skipped, and a click after the
    // window is gone does nothing.
    auto hook = [self](const Engine::Ref<Engine::Button>& button, auto action) {
        if (auto* b = button.Get())
            b->AddListener([self, action] {
                if (auto* w = self.Get()) action(*w);
            });
    };
    hook(confirmBtn, [](PrivacyPolicyWindow& w) { w.Confirm(); });
    // An unset page function counts as a page that did not open. The test before the call matters,
    // since calling an empty std::function throws.
    hook(privacyBtn, [](PrivacyPolicyWindow& w) { w.ShowOpened(Actions.OpenPrivacy && Actions.OpenPrivacy()); });
    hook(termsBtn, [](PrivacyPolicyWindow& w) { w.ShowOpened(Actions.OpenTerms && Actions.OpenTerms()); });
}

void PrivacyPolicyWindow::ShowOpened(bool opened) {
    // Set on each try, so a page that opens hides the line left by an earlier failure.
    if (auto* line = linkFailedText.Get()) line->Object().SetActive(!opened);
}

void PrivacyPolicyWindow::Localize() {
    Quenzal::State::LocaleTable table;
    try {
        table.Load(Quenzal::State::Locale::Utils::FixedSystemLanguage());
    } catch (const std::exception& error) {
        // A failed load is logged and not passed on: the screen must still appear, and texts not
        // found in the table show as "---".
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::UI, error.what());
    }
    const std::pair<Engine::Ref<Engine::Label>*, const char*> texts[] = {
        {&welcomeTitle, "welcome_title"}, {&privacyTitle, "privacy_title"}, {&privacyBtnLabel, "privacy_btn"},
        {&termsTitle, "terms_title"},     {&termsBtnLabel, "terms_btn"},     {&confirmBtnLabel, "confirm_btn"},
        {&linkFailedText, "link_failed"}};
    for (const auto& [label, key] : texts) {
        // The keys share one prefix, so "terms_btn" is looked up as
        // "common/privacy_policy_window/terms_btn". The pointer is used while the table is still
        // alive.
        const std::string* text = table.Find(std::string("common/privacy_policy_window/") + key);
        if (auto* l = label->Get()) l->SetText(text ? *text : "---");
    }
}

void PrivacyPolicyWindow::Confirm() {
    // Acceptance comes before the flag, so whoever sees WasConfirmed return true finds the policy
    // already accepted. The flag is set as the fade starts, not 0.25 seconds later when it ends.
    Consent::AcceptPolicy();
    wasConfirmed_ = true;
    if (auto* group = canvasGroup_.Get()) fade_ = Engine::Tweens::Fade(*group, 0, FadeTime);
}

void PrivacyPolicyWindow::OnUpdate() {
    if (Engine::Input::GetKeyDown(Engine::Input::KeyCode::Escape)) Engine::Application::Quit();
}

namespace {

// Creates a child with its own RectTransform; the screen's panel, texts and buttons are all made
// through it.
Engine::GameObject& Part(Engine::GameObject& parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 at) {
    auto& object = *Engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
}

// Dark on the light panel unless told otherwise.
Engine::Label& Text(Engine::GameObject& parent, const std::string& name, Engine::Vec2 at, float fontSize,
                    Engine::Color color = {0.3f, 0.2f, 0.12f, 1}) {
    auto& label = Part(parent, name, {860, 100}, at).AddComponent<Engine::Label>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    // The label lies over its button and would otherwise take the clicks meant for it.
    label.SetRaycastTarget(false);
    return label;
}

// A button with its label; the label is returned.
Engine::Label& LabelledButton(Engine::GameObject& parent, const std::string& name, Engine::Vec2 at,
                              Engine::Ref<Engine::Button>& button) {
    // Wide enough for the longest label, "Политика конфиденциальности".
    auto& object = Part(parent, name, {800, 130}, at);
    object.AddComponent<Engine::Image>().SetSprite("ui/button");
    // Hands the button back through the reference parameter, which leaves the return value for the
    // label that Localize fills.
    button = &object.AddComponent<Engine::Button>();
    return Text(object, "Label", {}, 40, Engine::Color::White());
}

}  // namespace

PrivacyPolicyWindow& BuildPrivacyPolicyScreen(Engine::GameObject* parent) {
    auto& root = *Engine::GameObject::Create("PrivacyPolicyWindow", parent);
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<Engine::Canvas>().SetSortingOrder(100);
    // Inactive before the window component is added, so the half-built screen does not show.
    root.SetActive(false);
    auto& window = root.AddComponent<PrivacyPolicyWindow>();
    auto& panel = Part(root, "Panel", {960, 1400}, {});
    panel.AddComponent<Engine::Image>().SetSprite("ui/window_panel");
    window.welcomeTitle = &Text(panel, "WelcomeTitle", {0, 580}, 60);
    window.privacyTitle = &Text(panel, "PrivacyTitle", {0, 300}, 40);
    window.privacyBtnLabel = &LabelledButton(panel, "PrivacyButton", {0, 170}, window.privacyBtn);
    window.termsTitle = &Text(panel, "TermsTitle", {0, 0}, 40);
    window.termsBtnLabel = &LabelledButton(panel, "TermsButton", {0, -130}, window.termsBtn);
    window.confirmBtnLabel = &LabelledButton(panel, "ConfirmButton", {0, -520}, window.confirmBtn);
    window.linkFailedText = &Text(panel, "LinkFailed", {0, -300}, 40);
    // Hidden until a page fails to open. Localize still sets its text, since it goes by the
    // reference and not by the active state.
    window.linkFailedText->Object().SetActive(false);
    window.Localize();
    return window;
}

}  // namespace Velmoran::Game::UI
