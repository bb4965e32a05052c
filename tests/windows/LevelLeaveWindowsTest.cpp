/*
 * Drives the ways out of a running level through its settings window: the leave window, whose
 * message and life count depend on whether a move was made, and the about window, which leads back
 * to the settings. The fixture starts the level and records the lives left. A test then clicks
 * buttons and lets the runtime run in between, because the next window is looked up only after the
 * previous one has had time to hide. State checked straight after a click has to change inside the
 * click itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "events/EventManager.h"
#include "events/records/BoardEvents.h"
#include "state/level/LevelController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "common/TimeDelta.h"
#include "windows/AboutGameWindow.h"
#include "windows/LevelLeaveWindow.h"
#include "windows/LevelSettingsWindow.h"
#include "windows/links/LevelWindows.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Quenzal::Common::UI::WindowState;
using Quenzal::State::LivesController;
using Velmoran::State::LevelController;

// A level running with one life taken for it.
class LevelLeaveWindowsTest : public LevelWindowsTest {
protected:
    LevelLeaveWindowsTest() {
        LevelController::Instance()->StartLevel("level_001_01", true, {}, Velmoran::State::LoadingMode::Tip);
        runtime().RunFor(1);
        // Read after the start, so the life taken for the level is already gone from it: a refund
        // shows as livesAtStart + 1, a lost life as livesAtStart.
        livesAtStart = LivesController::Instance()->Lives();
    }

    LevelLeaveWindow& OpenLeaveFromSettings() {
        bool shown = false;
        GameLevelWindows().ShowLevelSettings([&] { shown = true; });
        Frames(2);
        auto* settings = Current<LevelSettingsWindow>();
        EXPECT_TRUE(shown);
        EXPECT_NE(settings, nullptr);
        runtime().RunFor(1);
        settings->leaveButton->Click();
        // No frame has run since the click, so the settings must begin to hide inside the click
        // handler.
        EXPECT_NE(settings->Controller()->State(), WindowState::Shown) << "hidden before the next window opens";
        runtime().RunFor(1);
        auto* leave = Current<LevelLeaveWindow>();
        EXPECT_NE(leave, nullptr);
        return *leave;
    }
    // Stands in for a player's move by firing the counter event directly, so no board is needed.
    static void MakeAMove() { Quenzal::Events::EventManager::Fire(Tovask::Events::Level_DecMovesCounter{19}); }

    int livesAtStart = 0;
};

TEST_F(LevelLeaveWindowsTest, LeavingBeforeTheFirstMoveSaysSoAndGivesTheLifeBack) {
    LevelLeaveWindow& leave = OpenLeaveFromSettings();
    EXPECT_EQ(leave.message->Id, LevelLeaveWindow::MESSAGE_NO_LOSE_KEY);

    // The level ends and the life returns inside the click; the scene change is looked for after
    // more time has run.
    leave.okButton->Click();
    EXPECT_FALSE(LevelController::Instance()->IsLevelActive());
    EXPECT_EQ(LivesController::Instance()->Lives(), livesAtStart + 1);
    runtime().RunFor(2);
    EXPECT_TRUE(LoggedContaining("GoToScene sceneName: map_01"));
}

TEST_F(LevelLeaveWindowsTest, LeavingAfterAMoveWarnsOfTheLifeAndKeepsItTaken) {
    MakeAMove();
    LevelLeaveWindow& leave = OpenLeaveFromSettings();
    EXPECT_EQ(leave.message->Id, LevelLeaveWindow::MESSAGE_KEY);
    // The key was checked above; this makes sure the translated text also reached the label.
    EXPECT_EQ(leave.message->Object().GetComponent<Engine::Label>()->Text(), "If you leave now, you lose a life.");

    leave.okButton->Click();
    EXPECT_FALSE(LevelController::Instance()->IsLevelActive());
    EXPECT_EQ(LivesController::Instance()->Lives(), livesAtStart);
}

TEST_F(LevelLeaveWindowsTest, WithUnlimitedLivesLeavingAfterMovesCostsNothingSoTheMessageSaysSo) {
    // Added after the level took its life. The move is still made, so the unlimited time has to be
    // what changes the message.
    LivesController::Instance()->AddUnlimitedTime(Quenzal::State::Common::TimeDelta::FromHours(1));
    MakeAMove();
    EXPECT_EQ(OpenLeaveFromSettings().message->Id, LevelLeaveWindow::MESSAGE_NO_LOSE_KEY);
}

TEST_F(LevelLeaveWindowsTest, AboutHidesTheSettingsBeforeTheAboutWindowOpens) {
    GameLevelWindows().ShowLevelSettings({});
    Frames(2);
    auto* settings = Current<LevelSettingsWindow>();
    ASSERT_NE(settings, nullptr);
    runtime().RunFor(1);
    settings->aboutButton->Click();
    EXPECT_NE(settings->Controller()->State(), WindowState::Shown);
    runtime().RunFor(1);
    EXPECT_NE(Current<AboutGameWindow>(), nullptr);
    EXPECT_TRUE(LevelController::Instance()->IsLevelActive());
}

// About is read from the settings, so closing it (by its close button or
// the back key) goes back to them; the back key then closes the settings.
TEST_F(LevelLeaveWindowsTest, ClosingAboutReturnsToTheSettingsItWasOpenedFrom) {
    GameLevelWindows().ShowLevelSettings({});
    Frames(2);
    runtime().RunFor(1);
    Current<LevelSettingsWindow>()->aboutButton->Click();
    runtime().RunFor(1);
    ASSERT_NE(Current<AboutGameWindow>(), nullptr);
    GameLevelWindows().HideTopWindowByBackKey();
    runtime().RunFor(1);
    ASSERT_NE(Current<LevelSettingsWindow>(), nullptr);
    EXPECT_EQ(WindowManager::Instance().CurrentWindow()->Type, Quenzal::Common::UI::WindowType::LevelSettingsWindow);
    GameLevelWindows().HideTopWindowByBackKey();
    runtime().RunFor(1);
    // An empty manager shows that closing the settings did not bring the about window back.
    EXPECT_FALSE(WindowManager::Instance().HasWindows());
}

}  // namespace
}  // namespace Testing
