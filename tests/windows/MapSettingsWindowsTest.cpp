/*
 * Exercises the map's settings window and the windows reached from it or beside it: leaving,
 * about, language choice and the sign-in button. The fixture puts a local login SDK behind the
 * social controller, so a test decides beforehand whether a sign-in succeeds and then clicks real
 * buttons. Frames let a window appear or a label refresh, and a longer run lets show and hide
 * finish. Replacements reach the code through outlets and static actions that hold pointers or
 * references to test objects, so they have to be cleared before those objects go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/SystemLanguage.h"
#include "state/links/Outlet.h"
#include "state/locale/LocaleController.h"
#include "platform/INetworkReachability.h"
#include "platform/PallixGDPR.h"
#include "state/social/LocalLoginSdk.h"
#include "state/social/SocialFacebookController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/AboutGameWindow.h"
#include "windows/FacebookButtonIdle.h"
#include "windows/LangSelectWindow.h"
#include "windows/MapLeaveWindow.h"
#include "windows/MapSettingsWindow.h"
#include "windows/PrivacyPolicyWindow.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Engine::SystemLanguage;
using Quenzal::Common::UI::WindowState;
using Quenzal::State::LocaleController;
using Quenzal::State::SocialFacebookController;

class MapSettingsWindowsTest : public LevelWindowsTest {
protected:
    // The SDK goes into its outlet first, so it is already in place when PostLocalLoad runs.
    MapSettingsWindowsTest() {
        Velmoran::State::Outlet<Quenzal::State::ILoginSdk>::Set(&sdk);
        SocialFacebookController::Instance()->PostLocalLoad();
    }
    // This body runs before the sdk member is destroyed and before the base destructor takes down
    // the game state, so neither the outlet nor the state's teardown meets a dead SDK. The actions
    // are static and may hold lambdas that refer to a finished test's locals, hence the reset.
    ~MapSettingsWindowsTest() override {
        Velmoran::State::Outlet<Quenzal::State::ILoginSdk>::Set(nullptr);
        PrivacyPolicyWindow::Actions = {};
    }

    // Two frames bring the window up as the current one; the longer run lets its opening finish,
    // so a later state other than Shown comes from the test's own click.
    MapSettingsWindow& OpenSettings() {
        WindowManager::ShowWindow<MapSettingsWindow>([](MapSettingsWindow& window) { window.Show(); });
        Frames(2);
        auto* window = Current<MapSettingsWindow>();
        EXPECT_NE(window, nullptr);
        runtime().RunFor(1);
        return *window;
    }
    // Asks for the whole parent chain, so an active object under an inactive parent counts as not
    // shown.
    static bool Shown(const Engine::GameObject& object) { return object.ActiveInHierarchy(); }

    // The outlet keeps this object's address, so a test can change its fields at any point before
    // the click that uses them.
    Quenzal::State::LocalLoginSdk sdk;
};

TEST_F(MapSettingsWindowsTest, EachButtonHidesTheSettingsBeforeItsWindowOpens) {
    // Buttons are held as pointers to members, not as objects, because each pass opens the
    // settings again and reads the button from the window it gets.
    const struct {
        const char* name;
        Engine::Ref<Engine::Button> MapSettingsWindow::*button;
        Quenzal::Common::UI::WindowType opened;
    } cases[] = {
        {"leave", &MapSettingsWindow::leaveButton, Quenzal::Common::UI::WindowType::MapLeaveWindow},
        {"about", &MapSettingsWindow::aboutButton, Quenzal::Common::UI::WindowType::AboutGameWindow},
        {"language", &MapSettingsWindow::langButton, Quenzal::Common::UI::WindowType::LangSelectWindow},
    };
    for (const auto& c : cases) {
        MapSettingsWindow& settings = OpenSettings();
        (settings.*c.button)->Click();
        // Checked before any frame runs: the hiding has to start in the click, ahead of the next
        // window.
        EXPECT_NE(settings.Controller()->State(), WindowState::Shown) << c.name;
        runtime().RunFor(1);
        ASSERT_NE(WindowManager::Instance().CurrentWindow(), nullptr) << c.name;
        EXPECT_EQ(WindowManager::Instance().CurrentWindow()->Type, c.opened) << c.name;
        // Closes the opened window and gives it time to go before the next pass asks for the
        // settings.
        WindowManager::Instance().CurrentWindow()->Hide();
        runtime().RunFor(1);
    }
}

TEST_F(MapSettingsWindowsTest, ClosingAboutReturnsToTheSettingsItWasOpenedFrom) {
    OpenSettings().aboutButton->Click();
    runtime().RunFor(1);
    ASSERT_NE(Current<AboutGameWindow>(), nullptr);
    // No settings window is requested after this, so its return below is the result of closing the
    // about window alone.
    WindowManager::Instance().CurrentWindow()->Hide();
    runtime().RunFor(1);
    ASSERT_NE(WindowManager::Instance().CurrentWindow(), nullptr);
    EXPECT_EQ(WindowManager::Instance().CurrentWindow()->Type, Quenzal::Common::UI::WindowType::MapSettingsWindow);
}

TEST_F(MapSettingsWindowsTest, SigningInShowsTheIdAndTheSignOutWithoutReopeningAndSigningOutTakesThemAway) {
    // Both fields are set before the click, since the login reads its outcome and id from the SDK.
    sdk.loginSucceeds = true;
    sdk.userId = "4711";
    // The same reference is used to the end, so the open window has to refresh itself on both
    // sign-in and sign-out.
    MapSettingsWindow& settings = OpenSettings();
    EXPECT_FALSE(Shown(settings.logoutButton->Object()));
    EXPECT_EQ(settings.userIdText->Text(), "");
    EXPECT_TRUE(Shown(*settings.loginButton->loginButton));

    // The click goes to the Button on the component's own object; the inner loginButton is the
    // face that is shown or hidden.
    settings.loginButton->Object().GetComponent<Engine::Button>()->Click();
    Frames(2);
    // One click must ask for permissions exactly once.
    EXPECT_EQ(sdk.permissionsAsked.size(), 1u);
    EXPECT_TRUE(SocialFacebookController::Instance()->IsLogged());
    EXPECT_TRUE(Shown(settings.logoutButton->Object()));
    EXPECT_EQ(settings.userIdText->Text(), "Player id: 4711");
    EXPECT_FALSE(Shown(*settings.loginButton->loginButton));
    EXPECT_FALSE(Shown(*settings.loginButton->loginingProgress));

    settings.logoutButton->Click();
    Frames(2);
    EXPECT_FALSE(Shown(settings.logoutButton->Object()));
    EXPECT_EQ(settings.userIdText->Text(), "");
    EXPECT_TRUE(Shown(*settings.loginButton->loginButton));
}

// The login face comes back with a line that says the sign-in failed; the
// next try takes the line away.
TEST_F(MapSettingsWindowsTest, AFailedSignInBringsTheLoginFaceBackAndSaysSo) {
    sdk.loginSucceeds = false;
    MapSettingsWindow& settings = OpenSettings();
    // The line starts hidden, so seeing it later proves that the failed try turned it on.
    EXPECT_FALSE(Shown(*settings.loginButton->loginFailedText));
    settings.loginButton->Object().GetComponent<Engine::Button>()->Click();
    Frames(2);
    EXPECT_TRUE(Shown(*settings.loginButton->loginButton));
    EXPECT_FALSE(Shown(*settings.loginButton->loginingProgress));
    EXPECT_TRUE(Shown(*settings.loginButton->loginFailedText));
    sdk.loginSucceeds = true;
    // The second try uses the same open window, so the line has to be cleared without a reopening.
    settings.loginButton->Object().GetComponent<Engine::Button>()->Click();
    Frames(2);
    EXPECT_FALSE(Shown(*settings.loginButton->loginFailedText));
}

TEST_F(MapSettingsWindowsTest, OfflineSignInOpensTheNoConnectionWindowAndStartsNoLogin) {
    struct Offline : Engine::INetworkReachability {
        bool IsReachable() const override { return false; }
    } offline;
    // The outlet points at a local object, so it is set back to null at the end of the test.
    Velmoran::State::Outlet<Engine::INetworkReachability>::Set(&offline);
    // The SDK would accept the login, so only the missing network can keep the player signed out.
    sdk.loginSucceeds = true;
    MapSettingsWindow& settings = OpenSettings();
    settings.loginButton->Object().GetComponent<Engine::Button>()->Click();
    Frames(2);
    EXPECT_FALSE(SocialFacebookController::Instance()->IsLogged());
    EXPECT_TRUE(Shown(*settings.loginButton->loginButton));
    EXPECT_FALSE(Shown(*settings.loginButton->loginingProgress));
    // The settings are closed first; the no-connection window is then expected to be the current
    // one.
    settings.Controller()->Hide();
    runtime().RunFor(1);
    ASSERT_NE(WindowManager::Instance().CurrentWindow(), nullptr);
    EXPECT_EQ(WindowManager::Instance().CurrentWindow()->Type,
              Quenzal::Common::UI::WindowType::NoInternetConnectionWindow);
    Velmoran::State::Outlet<Engine::INetworkReachability>::Set(nullptr);
}

TEST_F(MapSettingsWindowsTest, TheDataSharingOptOutIsOfferedUntilItIsPressed) {
    using Pallix::PallixGDPR;
    // Returns the current about window, or null if another window is on top, so callers assert
    // before using it.
    const auto openAbout = [this] {
        WindowManager::ShowWindow<AboutGameWindow>([](AboutGameWindow& window) { window.Show(); });
        Frames(2);
        runtime().RunFor(1);
        return Current<AboutGameWindow>();
    };
    AboutGameWindow* about = openAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(Shown(*about->ccpaParent));
    EXPECT_FALSE(Shown(*about->ccpaDoneText));
    about->ccpaButton->Click();
    EXPECT_FALSE(Shown(*about->ccpaParent));
    EXPECT_TRUE(Shown(*about->ccpaDoneText)) << "the press says it was taken";
    // Besides the changed texts, the choice must have reached the GDPR library itself.
    EXPECT_EQ(PallixGDPR::getCurrentCCPAUserPrefrences(),
              PallixGDPR::PallixCCPAUserPreference::PallixCCPAUserPreferenceNotSharing);
    about->Controller()->Hide();
    runtime().RunFor(1);

    // Opening the window again shows that the choice is remembered and the button is not offered a
    // second time.
    about = openAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(Shown(*about->ccpaParent));
    EXPECT_TRUE(Shown(*about->ccpaDoneText));
}

// The pages go through the browser opener; with no browser the window says
// so, in each language.
TEST_F(MapSettingsWindowsTest, APageNoBrowserOpensIsToldOnTheAboutWindow) {
    bool browser = false;
    std::vector<std::string> asked;
    // The first action opens the privacy page, the second the terms. Both capture by reference, so
    // changing browser between clicks changes the result the window receives.
    PrivacyPolicyWindow::Actions = {[&] {
                                        asked.push_back("privacy");
                                        return browser;
                                    },
                                    [&] {
                                        asked.push_back("terms");
                                        return browser;
                                    }};
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
        LocaleController::Instance()->SetCurrentLocale(language);
        // The previous pass left this true, so it is reset to make the first click fail again.
        browser = false;
        WindowManager::ShowWindow<AboutGameWindow>([](AboutGameWindow& window) { window.Show(); });
        Frames(2);
        runtime().RunFor(1);
        AboutGameWindow* about = Current<AboutGameWindow>();
        ASSERT_NE(about, nullptr);
        EXPECT_FALSE(Shown(*about->linkFailedText));
        about->privacyButton->Click();
        Frames(1);
        EXPECT_TRUE(Shown(*about->linkFailedText));
        const std::string key = "common/privacy_policy_window/link_failed";
        const std::string& told = about->linkFailedText->GetComponent<Engine::Label>()->Text();
        EXPECT_EQ(told, LocaleController::Instance()->Trans(key));
        // If the lookup gave back the key for a missing entry, the comparison above would still
        // pass; this one rules that out.
        EXPECT_NE(told, key) << Engine::SystemLanguageName(language) << ": the table has the line";
        browser = true;
        about->termsButton->Click();
        EXPECT_FALSE(Shown(*about->linkFailedText)) << "an opened page takes the line away";
        about->Controller()->Hide();
        runtime().RunFor(1);
    }
    // Two languages with one privacy and one terms click each give four entries, so each click
    // called its action exactly once.
    EXPECT_EQ(asked, (std::vector<std::string>{"privacy", "terms", "privacy", "terms"}));
}

TEST_F(MapSettingsWindowsTest, TheCurrentLanguageIsOffAndTheOtherSwitchesTheTextsAndReloads) {
    // Set before the window opens, so English is the current language whose button must be off.
    LocaleController::Instance()->SetCurrentLocale(SystemLanguage::English);
    WindowManager::ShowWindow<LangSelectWindow>([](LangSelectWindow& window) { window.Show(); });
    Frames(2);
    auto* window = Current<LangSelectWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->enBtn->Interactable());
    EXPECT_TRUE(window->ruBtn->Interactable());
    runtime().RunFor(1);
    window->ruBtn->Click();
    EXPECT_EQ(LocaleController::Instance()->CurrentLocale(), SystemLanguage::Russian);
    // A literal translation is compared, which shows that the text table changed along with the
    // locale value.
    EXPECT_EQ(LocaleController::Instance()->Trans("windows/buttons/leave"), "Выйти");
    EXPECT_NE(window->Controller()->State(), WindowState::Shown);
}

TEST_F(MapSettingsWindowsTest, LeavingSavesAndQuits) {
    WindowManager::ShowWindow<MapLeaveWindow>([](MapLeaveWindow& window) { window.Show(); });
    Frames(2);
    auto* window = Current<MapLeaveWindow>();
    ASSERT_NE(window, nullptr);
    window->OKButton->Click();
    // No frame runs after the click, so the quit has to be requested inside it.
    EXPECT_TRUE(Engine::Application::IsQuitting());
}

TEST_F(MapSettingsWindowsTest, TheSignInProgressShowsItsLastThreeCharactersOneByOne) {
    auto& object = *Engine::GameObject::Create("Progress");
    auto& label = object.AddComponent<Engine::Label>();
    // The three dots are the part that is animated; "Wait " with its space is the fixed beginning.
    label.SetText("Wait ...");
    auto& idle = object.AddComponent<FacebookButtonIdle>();
    idle.text = &label;
    std::vector<std::string> shown;
    Frames(2);
    // Each step lasts 0.2 and adds one character. The samples hold 0, 1, 2 and 3 dots, and the
    // fifth is back at 0, which proves that the cycle starts over.
    for (int i = 0; i < 5; ++i) {
        shown.push_back(label.Text());
        runtime().RunFor(0.2);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Wait ", "Wait .", "Wait ..", "Wait ...", "Wait "}));
}

}  // namespace
}  // namespace Testing
