/*
 * Checks that a streak object reads the active flag, tier, dial progress and tier table from the
 * running game state, and writes new progress back through the shared controller into the save.
 * The state must be started before the streak is used; without it, reads give defaults.
 */
#include "match/pieces/powerups/PlayerWinStreak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/winstreak/WinStreakController.h"
#include "tests/state/StoryStateTest.h"

namespace StoryTesting {
namespace {

using Velmoran::Game::Match::PlayerWinStreak;

using PlayerWinStreakTest = StoryStateTest;

TEST_F(PlayerWinStreakTest, TheLevelReadsAndStoresThePlayersStreak) {
    // content/: tier 2 places a rocket and a bomb from a dial of 8.
    StartOn(3140000, R"(<win_streak is_active="True" prev_tier="1" current_tier="2" dial_progress="3"/>)");
    PlayerWinStreak streak;
    EXPECT_TRUE(streak.IsActive());
    EXPECT_EQ(streak.CurrentTier(), 2);
    EXPECT_EQ(streak.DialProgress(), 3);
    EXPECT_EQ(streak.GetCurTierInfo().DegreesCount, 8);
    EXPECT_EQ(streak.GetCurTierInfo().Rewards, (std::vector<std::string>{"ROCKET", "BOMB"}));

    streak.SetDialProgress(5);
    EXPECT_EQ(Velmoran::State::WinStreakController::Instance()->DialProgress(), 5);
    EXPECT_EQ(Saved("win_streak"),
              Text(R"(<win_streak is_active="True" prev_tier="1" current_tier="2" dial_progress="5"/>)"));
}

TEST_F(PlayerWinStreakTest, WithoutTheGameStateTheStreakIsOff) {
    PlayerWinStreak streak;
    // With no state started there is nothing to write to, so the 5 is dropped: progress still
    // reads 0, and the tier info is an empty one with no degrees or rewards.
    streak.SetDialProgress(5);
    EXPECT_FALSE(streak.IsActive());
    EXPECT_EQ(streak.DialProgress(), 0);
    EXPECT_EQ(streak.GetCurTierInfo().DegreesCount, 0);
    EXPECT_TRUE(streak.GetCurTierInfo().Rewards.empty());
}

}  // namespace
}  // namespace StoryTesting
