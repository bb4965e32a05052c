/*
 * Checks the screens a player meets around the start of the game: the choice between two saves,
 * the consent to the policy and the loading bar. The fixture builds a small game state with the
 * download controller, a canvas and the registered windows. The conflict window is reached through
 * its outlet or the window manager, while the consent and entry screens are built directly and
 * need no window manager. Consent tests put their own page openers into the static Actions before
 * building the screen.
 */
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "presentation/windows/WindowManager.h"
#include "state/GameStateOf.h"
#include "state/download/DownloadController.h"
#include "state/links/ISaveConflictWindow.h"
#include "state/links/Outlet.h"
#include "tests/support/EngineTest.h"
#include "game/GameWindowOutlets.h"
#include "windows/EntryScreen.h"
#include "windows/GameWindowList.h"
#include "windows/PrivacyPolicyWindow.h"
#include "windows/SaveResolveConflictsWindow.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowManager;
using Quenzal::Common::UI::WindowState;
using Velmoran::State::StateMainValues;
using Velmoran::State::Common::PriceInfo;

// The base controllers and the cloud-save download.
class ConflictGame : public Quenzal::State::GameStateOf<ConflictGame> {
public:
    // The download controller joins after the base reload and before InitialActions(), so the
    // initial actions run with it registered.
    void Reload(bool resetProfile) override {
        GameState::Reload(resetProfile);
        Register<Quenzal::State::DownloadController>("download_controller");
        InitialActions();
    }
};

class ConsentAndConflictTest : public EngineTest {
protected:
    // Bound before the game state comes and after it goes, as in the game.
    Velmoran::GameWindowOutlets windowLinks_;

    ConsentAndConflictTest() {
        game_->Reload(false);
        Engine::GameObject::Create("UICanvas")->AddComponent<Engine::Canvas>();
        RegisterGameWindows();
    }
    // Actions is static and outlasts the test, while its functions may hold references to the
    // test's locals, so it is cleared here.
    ~ConsentAndConflictTest() override { PrivacyPolicyWindow::Actions = {}; }
    std::unique_ptr<ConflictGame> game_ = std::make_unique<ConflictGame>();
};

TEST_F(ConsentAndConflictTest, TheConflictWindowShowsBothSavesAndResolvesWithTheChosenOne) {
    auto* opener = Velmoran::State::Outlet<Velmoran::State::ISaveConflictWindow>::Get();
    ASSERT_NE(opener, nullptr);
    // The fields of the two saves have different values, so a label filled from the wrong field or
    // the wrong save fails the test. The gold is the second number of PriceInfo: 300 here, not 5.
    StateMainValues local{.Stars = 40, .Balance = PriceInfo(5, 300), .LevelIndex = 12};
    StateMainValues remote{.Stars = 88, .Balance = PriceInfo(0, 950), .LevelIndex = 30};
    opener->Show(local, remote, "2026-12-26T13:45:00Z");
    Frames(1);  // the template loads in the background
    auto* window = dynamic_cast<SaveResolveConflictsWindow*>(
        WindowManager::Instance().CurrentWindow()->Object().GetComponent<SaveResolveConflictsWindow>());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->localLevel->Text(), "12");
    EXPECT_EQ(window->localGold->Text(), "300");
    EXPECT_EQ(window->remoteStars->Text(), "88");
    EXPECT_FALSE(window->remoteSaveDate->Text().empty());
    // Gives the window half a second to appear before its button is pressed.
    runtime().RunFor(0.5);
    window->localSaveButton->Click();
    EXPECT_TRUE(Quenzal::State::DownloadController::Instance()->IsResolved());
    // The choice is resolved within the click, but the window has only begun to hide: Disapper
    // comes before Hidden.
    EXPECT_EQ(window->Controller()->State(), WindowState::Disapper);
}

TEST_F(ConsentAndConflictTest, AnUnreadableSaveTimeLeavesTheDateEmpty) {
    EXPECT_FALSE(SaveResolveConflictsWindow::ParseTime("yesterday"));
    // It has the right form but month 13 and day 40, so the ranges are checked as well as the
    // layout.
    EXPECT_FALSE(SaveResolveConflictsWindow::ParseTime("2026-13-40T10:00:00"));
    // One day and one second after the start of 1970: 86400 + 1. The time is read as UTC; a local
    // zone other than UTC would shift the number.
    EXPECT_EQ(SaveResolveConflictsWindow::ParseTime("1970-01-02T00:00:01"), 86401);
    // The form with slashes has the month first. This is 2 January, again 86401; read day first it
    // would be 1 February, 31 * 86400 + 1 = 2678401.
    EXPECT_EQ(SaveResolveConflictsWindow::ParseTime("01/02/1970 00:00:01"), 86401);
    SaveResolveConflictsWindow* window = nullptr;
    // The callback runs before ShowWindowImmediate() returns, so the pointer is set without
    // waiting for a frame. The bad time must not stop the window from appearing.
    WindowManager::ShowWindowImmediate<SaveResolveConflictsWindow>([&](SaveResolveConflictsWindow& w) {
        window = &w;
        w.Show({}, {}, "not a time");
    });
    EXPECT_EQ(window->remoteSaveDate->Text(), "");
    EXPECT_EQ(window->Controller()->State(), WindowState::Appear);
}

TEST_F(ConsentAndConflictTest, ConfirmingConsentAcceptsThePolicyAndFadesTheScreenOut) {
    int privacy = 0;
    // The first action belongs to the privacy button, the second to the terms button. The returned
    // bool tells whether the page opened.
    PrivacyPolicyWindow::Actions = {[&] {
                                        ++privacy;
                                        return true;
                                    },
                                    {}};
    PrivacyPolicyWindow& window = BuildPrivacyPolicyScreen();
    // Its texts come with it: no frame shows its buttons empty.
    for (const auto* label : {window.confirmBtnLabel.Get(), window.welcomeTitle.Get()}) {
        EXPECT_FALSE(label->Text().empty());
        EXPECT_NE(label->Text(), "---");
    }
    window.Show();
    Frames(1);
    window.privacyBtn->Click();
    EXPECT_EQ(privacy, 1);
    // Reading the policy is not agreeing to it: only the confirm button changes the stored state.
    EXPECT_FALSE(window.WasConfirmed());
    EXPECT_NE(Velmoran::Consent::PolicyState(), Velmoran::PolicyStateType::Accepted);
    window.confirmBtn->Click();
    EXPECT_TRUE(window.WasConfirmed());
    EXPECT_EQ(Velmoran::Consent::PolicyState(), Velmoran::PolicyStateType::Accepted);
    runtime().RunFor(0.3);
    EXPECT_FLOAT_EQ(window.Object().GetComponent<Engine::CanvasGroup>()->Alpha(), 0);
}

// A page no browser opened says so on the consent screen; one opened takes
// the line away.
TEST_F(ConsentAndConflictTest, APageNoBrowserOpensIsToldOnTheConsentScreen) {
    // The privacy page fails to open and the terms page opens, so the two clicks below cover both
    // ways the line can change.
    PrivacyPolicyWindow::Actions = {[] { return false; }, [] { return true; }};
    PrivacyPolicyWindow& window = BuildPrivacyPolicyScreen();
    window.Show();
    Frames(1);
    const Engine::GameObject& line = window.linkFailedText->Object();
    EXPECT_FALSE(line.ActiveInHierarchy());
    window.privacyBtn->Click();
    EXPECT_TRUE(line.ActiveInHierarchy());
    EXPECT_NE(window.linkFailedText->Text(), "---") << "its text is in the table";
    window.termsBtn->Click();
    EXPECT_FALSE(line.ActiveInHierarchy());
}

// The entry scene's bar fills with the load and writes its percentage.
TEST_F(ConsentAndConflictTest, TheEntryBarFillsAsItsSliderGrows) {
    Engine::Slider& slider = BuildEntryScreen();
    // Setting the value alone must update the picture and the text: no frame is run before the
    // checks. 0.46 fills 0.46 of the bar and reads "46%".
    slider.SetValue(0.46f);
    const Engine::GameObject& screen = *slider.Object().Parent();
    EXPECT_FLOAT_EQ(screen.FindChild("Fill")->GetComponent<Engine::Image>()->FillAmount(), 0.46f);
    EXPECT_EQ(screen.FindChild("Value")->GetComponent<Engine::Label>()->Text(), "46%");
}

TEST_F(ConsentAndConflictTest, TheBackKeyOnTheConsentScreenQuits) {
    PrivacyPolicyWindow& window = BuildPrivacyPolicyScreen();
    window.Show();
    Frames(1);
    // The key event is only queued here; the next frame delivers it to the screen.
    Engine::Input::QueueKeyEvent(Engine::Input::KeyCode::Escape, true);
    Frames(1);
    EXPECT_TRUE(runtime().QuitRequested());
}

}  // namespace
}  // namespace Testing
