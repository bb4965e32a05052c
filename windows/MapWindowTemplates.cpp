#include "windows/MapWindowTemplates.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "presentation/sound/MusicButton.h"
#include "presentation/sound/SoundButton.h"
#include "windows/FacebookButtonIdle.h"

namespace Velmoran::Game::UI {

namespace {

using Engine::GameObject;
using Engine::Vec2;

constexpr Engine::Color kPanelText{0.30f, 0.20f, 0.12f, 1};
constexpr Vec2 kWide{520, 120}, kNarrow{260, 120};
// The settings' rows under the title, by their centres' depth below the
// panel's top; the signed-in player's id and sign-out button keep their
// place while signed out. The last row sits as far above the panel's lower
// edge as the template's own buttons do.
constexpr float kSwitchesDepth = 250, kSignInDepth = 420, kUserIdDepth = 530, kSignOutDepth = 640;
constexpr float kActionsHeight = 140;

// The panel's half height: where its top edge lies above its centre.
float TopOf(GameObject& panel) { return panel.GetComponent<Engine::RectTransform>()->Size().y / 2; }

// A plate button with its text key's label on it.
GameObject& LabelledButton(GameObject& panel, const std::string& name, const std::string& key, Vec2 size, Vec2 at) {
    auto& button = SpriteButton(panel, name, "ui/button", size, at);
    LocalizedText(button, "Label", key, size, {}, 40, Engine::Color::White());
    return button;
}

Engine::Button* ButtonOf(GameObject& object) { return object.GetComponent<Engine::Button>(); }

// A switch of the settings, grey while off.
template <class Switch>
void AudioSwitch(GameObject& panel, const std::string& name, const std::string& key, float x) {
    auto& button = LabelledButton(panel, name, key, kNarrow, {x, TopOf(panel) - kSwitchesDepth});
    auto& toggle = button.AddComponent<Switch>();
    toggle.enabledImage = "ui/button";
    toggle.disabledImage = "ui/button_off";
}

void AddSignIn(GameObject& panel, MapSettingsWindow& window) {
    const float top = TopOf(panel);
    auto& login = SpriteButton(panel, "LoginButton", "ui/button", kWide, {0, top - kSignInDepth});
    auto& face = LocalizedText(login, "Face", ButtonTextKey("sign_in"), kWide, {}, 40, Engine::Color::White());
    auto& progress = LocalizedText(login, "Progress", "windows/map_settings/signing_in", kWide, {}, 40,
                                   Engine::Color::White());
    // The progress is a text over the login button, which keeps taking taps.
    progress.AddComponent<FacebookButtonIdle>().text = progress.GetComponent<Engine::Label>();
    progress.SetActive(false);
    auto& facebook = login.AddComponent<FacebookButton>();
    facebook.loginButton = &face;
    facebook.loginingProgress = &progress;
    window.loginButton = &facebook;
    window.userIdText = &PlainText(panel, "UserId", {800, 70}, {0, top - kUserIdDepth}, 36, kPanelText);
    // Where the id shows once signed in: signed out, that row is empty.
    auto& failed = LocalizedText(panel, "SignInFailed", "windows/map_settings/sign_in_failed", {800, 70},
                                 {0, top - kUserIdDepth}, 36, kPanelText);
    failed.SetActive(false);
    facebook.loginFailedText = &failed;
    window.logoutButton = ButtonOf(LabelledButton(panel, "LogoutButton", ButtonTextKey("sign_out"), kWide,
                                                     {0, top - kSignOutDepth}));
}

}  // namespace

void SetUpMapSettings(WindowTemplateParts& parts, MapSettingsWindow& window) {
    GameObject& panel = *parts.content;
    AudioSwitch<Tovask::Tools::MusicButton>(panel, "MusicButton", ButtonTextKey("music"), -150);
    AudioSwitch<Tovask::Tools::SoundButton>(panel, "SoundButton", ButtonTextKey("sound"), 150);
    AddSignIn(panel, window);
    const float actionsY = kActionsHeight - TopOf(panel);
    window.leaveButton = ButtonOf(LabelledButton(panel, "LeaveButton", ButtonTextKey("leave"), kNarrow, {-280, actionsY}));
    window.aboutButton = ButtonOf(LabelledButton(panel, "AboutButton", ButtonTextKey("about"), kNarrow, {0, actionsY}));
    window.langButton = ButtonOf(LabelledButton(panel, "LangButton", ButtonTextKey("language"), kNarrow, {280, actionsY}));
}

void SetUpMapLeave(WindowTemplateParts& parts, MapLeaveWindow& window) {
    LocalizedText(*parts.content, "Message", "windows/map_leave/message", {800, 200}, {0, 80}, 44, kPanelText);
    window.OKButton = ButtonOf(*parts.buttons.at(0));
}

void SetUpLangSelect(WindowTemplateParts& parts, LangSelectWindow& window) {
    // Written in each table in its own language, so it names the one in use.
    LocalizedText(*parts.content, "Message", "windows/lang_select/message", {800, 200}, {0, 40}, 44, kPanelText);
    window.enBtn = ButtonOf(*parts.buttons.at(0));
    window.ruBtn = ButtonOf(*parts.buttons.at(1));
}

void SetUpIntroduceTasks(WindowTemplateParts& parts, IntroduceTasksWindow&) {
    LocalizedText(*parts.content, "Message", "windows/introduce_tasks/message", {800, 240}, {0, -40}, 44, kPanelText);
}

void SetUpAboutGame(WindowTemplateParts& parts, AboutGameWindow& window) {
    GameObject& panel = *parts.content;
    window.version = &PlainText(panel, "Version", {800, 70}, {0, 300}, 40, kPanelText);
    window.privacyButton = ButtonOf(LabelledButton(panel, "PrivacyButton", "common/privacy_policy_window/privacy_btn",
                                                   kWide, {0, 130}));
    window.termsButton = ButtonOf(LabelledButton(panel, "TermsButton", "common/privacy_policy_window/terms_btn",
                                                 kWide, {0, -20}));
    // Hidden until the window finds the opt-out offered.
    const auto optOut = GameObject::Create("CcpaParent", &panel);
    optOut->SetActive(false);
    window.ccpaParent = optOut.get();
    window.ccpaButton = ButtonOf(LabelledButton(*optOut, "CcpaButton", "common/about_game_window/ccpa_btn", kWide,
                                                {0, -170}));
    auto& done = LocalizedText(panel, "CcpaDone", "common/about_game_window/ccpa_done", {800, 120}, {0, -170}, 40,
                               kPanelText);
    done.SetActive(false);
    window.ccpaDoneText = &done;
    // Shown when a page found no browser to open it.
    auto& failed = LocalizedText(panel, "LinkFailed", "common/privacy_policy_window/link_failed", {800, 120}, {0, -300},
                                 40, kPanelText);
    failed.SetActive(false);
    window.linkFailedText = &failed;
}

}  // namespace Velmoran::Game::UI
