#include <gtest/gtest.h>

#include <optional>

#include "match/pieces/powerups/WinStreakDial.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;

WinStreakStandIn Streak(bool active, int tier, int progress) {
    WinStreakStandIn streak;
    streak.Active = active;
    streak.Tier = tier;
    streak.Progress = progress;
    streak.Tiers = {{5, {"BAT"}}, {10, {"ROCKET"}}};
    return streak;
}

TEST(WinStreakDialTest, EachActivationFillsOneStepUpToTheTier) {
    WinStreakStandIn streak = Streak(true, 2, 8);
    WinStreakDial dial(streak);
    dial.PostStart();
    EXPECT_EQ(dial.DegreesCount(), 10);
    EXPECT_EQ(dial.OnPowerupActivated(), 9);
    EXPECT_EQ(dial.OnPowerupActivated(), 10);
    EXPECT_EQ(dial.OnPowerupActivated(), std::nullopt);  // full: the third spark does not fly
    EXPECT_EQ(streak.Progress, 10);
    EXPECT_TRUE(dial.IsReady());
    EXPECT_FLOAT_EQ(dial.CalcAmount(5), 0.5f);
    dial.ResetDegrees();
    EXPECT_TRUE(dial.IsEmpty());
    EXPECT_FALSE(dial.IsReady());
}

TEST(WinStreakDialTest, AnInactiveStreakOrTierZeroNeverFills) {
    for (WinStreakStandIn streak : {Streak(false, 2, 3), Streak(true, 0, 3)}) {
        WinStreakDial dial(streak);
        dial.PostStart();
        EXPECT_EQ(dial.DegreesCount(), 0);
        EXPECT_FALSE(dial.IsListening());
        EXPECT_EQ(dial.OnPowerupActivated(), std::nullopt);
        EXPECT_EQ(streak.Progress, 3);
        EXPECT_FALSE(dial.IsReady());
        EXPECT_FLOAT_EQ(dial.CalcAmount(3), dial.MinAmount);
    }
}

}  // namespace
}  // namespace Testing
