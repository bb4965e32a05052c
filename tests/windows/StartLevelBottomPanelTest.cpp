#include "windows/StartLevelBottomPanel.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "state/chests/ChestsController.h"
#include "state/progress/ProgressController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/StartLevelWindow.h"

namespace Testing {
namespace {

using Velmoran::Game::UI::StartLevelBottomPanel;
using Velmoran::Game::UI::StartLevelWindow;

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

}  // namespace
}  // namespace Testing
