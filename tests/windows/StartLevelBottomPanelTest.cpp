#include "windows/StartLevelBottomPanel.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "state/chests/ChestsController.h"
#include "state/level/LevelController.h"
#include "state/progress/ProgressController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/StartLevelWindow.h"

namespace Testing {
namespace {

using Velmoran::Game::UI::StartLevelBottomPanel;
using Velmoran::Game::UI::StartLevelWindow;
using Velmoran::State::LevelController;

// The bottom strip of an open start-level window, on a fresh game.
class StartLevelBottomPanelTest : public LevelWindowsTest {
protected:
    StartLevelBottomPanel& Panel() {
        window_ = Open<StartLevelWindow>();
        Frames(1);
        return *window_->Object().GetComponentsInChildren<StartLevelBottomPanel>(true).front();
    }
    StartLevelWindow* window_ = nullptr;
    static float Fill(Engine::Image& image) { return image.GetMaterial()->GetFloat("_Fill"); }
};

// Done out of needed, and the fill shown: short of the goal never full.
TEST_F(StartLevelBottomPanelTest, TheDailyTaskFillNeverLooksFullBeforeTheGoal) {
    auto& daily = *Panel().dailyIcon;
    const struct {
        int done, total;
        float fill;
    } cases[] = {{17, 20, 0.85f}, {19, 20, 0.9f}, {20, 20, 1}, {25, 20, 1}, {0, 0, 1}, {0, 20, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(daily.FillFor(c.done, c.total), c.fill) << c.done << "/" << c.total;
}

// A fresh game shows none of the three; once the levels are won the chest
// and the daily task show, and the chest's fill passes full with more stars
// than it needs, following the stars while the window is open.
TEST_F(StartLevelBottomPanelTest, UnlockedFeaturesShowAndTheChestFollowsItsStarsPastFull) {
    auto& fresh = Panel();
    EXPECT_FALSE(fresh.chestIcon->Object().ActiveSelf());
    EXPECT_FALSE(fresh.dailyIcon->Object().ActiveSelf());
    EXPECT_FALSE(fresh.streakIcon->Object().ActiveSelf());
    window_->Controller()->ForceHide();
    Frames(1);
    Velmoran::State::ProgressController::Instance()->CompleteAllLevels();

    auto& panel = Panel();
    EXPECT_TRUE(panel.dailyIcon->Object().ActiveSelf());
    ASSERT_TRUE(panel.chestIcon->Object().ActiveSelf());
    auto* chests = Velmoran::State::ChestsController::Instance();
    const int req = chests->StarsReq();
    const int stars = chests->RecivedStars();
    ASSERT_GT(req, stars);
    EXPECT_EQ(panel.chestIcon->counter->Text(), std::to_string(stars) + " / " + std::to_string(req));
    EXPECT_FALSE(panel.chestIcon->readyFX->IsPlaying());
    chests->AddReceivedStars(2 * req - stars);
    EXPECT_FLOAT_EQ(Fill(*panel.chestIcon->progress), 2);
    EXPECT_TRUE(panel.chestIcon->readyFX->IsPlaying());
}

// The levels won one after another, the player opening the start-level
// window after each: the win that completes the third level (the streak's
// rule) activates the streak at no tier; each later win raises the tier by
// one up to the last of the three, and the icon turns from the tier before
// into the new one the first time it shows.
TEST_F(StartLevelBottomPanelTest, EachWinAfterTheActivatingOneRaisesTheStreaksTierOnItsIcon) {
    const struct {
        const char* won;
        bool shown;
        int tier;
        bool rises;
    } rows[] = {
        {"level_001_01", false, 0, false}, {"level_002_01", false, 0, false},
        {"level_003_01", true, 0, false},  // the activating win
        {"level_004_01", true, 1, true},   {"level_005_01", true, 2, true},
        {"level_006_01", true, 3, true},   {"level_007_01", true, 3, false},  // the last tier stays
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.won);
        LevelController::Instance()->StartLevel(row.won, true, {}, Velmoran::State::LoadingMode::Tip);
        runtime().RunFor(1);
        LevelController::Instance()->FinishLevel(true);
        auto& streak = *Panel().streakIcon;
        EXPECT_EQ(streak.Object().ActiveSelf(), row.shown);
        if (row.shown) {
            const auto& settings = streak.WinStreakSettings;
            EXPECT_EQ(streak.icon->Sprite(), settings[row.rises ? row.tier - 1 : row.tier].OwlSprite);
            EXPECT_EQ(streak.icon_new->Object().ActiveSelf(), row.rises);
            if (row.rises) {
                EXPECT_EQ(streak.icon_new->Sprite(), settings[row.tier].OwlSprite);
            }
            runtime().RunFor(3);
            EXPECT_EQ(streak.icon->Sprite(), settings[row.tier].OwlSprite);
            EXPECT_EQ(streak.label->Sprite(), settings[row.tier].LabelSprite);
            EXPECT_FALSE(streak.icon_new->Object().ActiveSelf());
        }
        window_->Controller()->ForceHide();
        Frames(1);
    }
}

}  // namespace
}  // namespace Testing
