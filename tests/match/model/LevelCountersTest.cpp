/*
 * Exercises the counters that decide how a level ends: the moves left and the goals still wanted.
 * A goal slot holds two numbers. Counter falls as soon as an item is credited, while VisibleCount
 * falls only when LowerVisible reports that the item's flight has landed. A credit therefore comes
 * before its landing, and FlightsLanded tells whether the flights have caught up. Powerup credits
 * lower the visible count within the same call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/model/LevelGoals.h"
#include "match/model/MovesCounter.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::LevelInfo;

class LevelCountersTest : public Testing::EngineTest {
protected:
    // Builds a level with one sublevel for each inner list. The order of the pairs matters, since
    // the tests address goal slots by index. Without a second argument the level has no sublevels.
    static LevelInfo Level(std::vector<std::pair<std::string, int>> common,
                           std::vector<std::vector<std::pair<std::string, int>>> sublevels = {}) {
        LevelInfo level;
        for (const auto& [id, count] : common) level.CommonGoals.MatchItems.push_back({id, count});
        for (const auto& goals : sublevels) {
            Velmoran::State::SublevelInfo sublevel;
            for (const auto& [id, count] : goals) sublevel.SubGoals.MatchItems.push_back({id, count});
            level.Sublevels.push_back(sublevel);
        }
        return level;
    }
};

TEST_F(LevelCountersTest, APlayersMoveTurnsTheWarningOnOnceAndAFinalPowerupOff) {
    MovesCounter moves(6);
    // Going from 6 to 5 switches the warning on, and the call returns true for that change only:
    // the next one, from 5 to 4, returns false though the warning is still on.
    EXPECT_TRUE(moves.Dec(1, true));
    EXPECT_FALSE(moves.Dec(1, true));
    EXPECT_TRUE(moves.IsMinimumMovesValue());
    moves.Inc(5);
    EXPECT_EQ(moves.Value(), 9);
    EXPECT_TRUE(moves.IsWarningOn());  // extra moves leave it as it was
    // With false as second argument the count still drops, from 9 to 8, but the warning is
    // switched off.
    moves.Dec(1, false);
    EXPECT_FALSE(moves.IsWarningOn());
    // Taking more than is left stops at zero: 8 less 20 gives 0, not -12.
    moves.Dec(20, true);
    EXPECT_EQ(moves.Value(), 0);
    EXPECT_TRUE(moves.IsOver());
}

// Extra moves on an unlimited level leave it unlimited: adding or taking
// moves never turns it into a level with a count that can run out.
TEST_F(LevelCountersTest, UnlimitedMovesStayUnlimited) {
    MovesCounter moves(MovesCounter::Unlimited);
    EXPECT_FALSE(moves.Dec(1, true));
    moves.Inc(5);
    EXPECT_TRUE(moves.IsInfinityMoves());
    EXPECT_FALSE(moves.IsOver());
    EXPECT_FALSE(moves.IsMinimumMovesValue());
}

TEST_F(LevelCountersTest, GoalsOfTheLevelAndItsSublevelsAddUpPerId) {
    const LevelInfo level = Level({{"red", 10}}, {{{"red", 5}}, {{"A", 3}}, {{"A", 4}}});
    LevelGoals goals(level);
    // Equal ids share a slot, with the common goals first: red is 10 + 5 = 15 in slot 0, and A is
    // 3 + 4 = 7 in slot 1.
    ASSERT_EQ(goals.Slots().size(), 2u);
    EXPECT_EQ(goals.Slots()[0].GoalId, "red");
    EXPECT_EQ(goals.Slots()[0].TotalCount, 15);
    EXPECT_EQ(goals.Slots()[1].TotalCount, 7);
    for (int i = 0; i < 3; ++i) goals.CreditItem("A");
    EXPECT_FALSE(goals.IsSublevelCompleted(0));  // needs 5 red
    for (int i = 0; i < 5; ++i) goals.CreditItem("red");
    // Three As meet sublevel 1, even though 10 of the 15 red are still wanted on the level as a
    // whole.
    EXPECT_TRUE(goals.IsSublevelCompleted(1));
    EXPECT_FALSE(goals.IsSublevelCompleted(2));
    // The sublevels have indices 0 to 2; an index past the last one reports false.
    EXPECT_FALSE(goals.IsSublevelCompleted(3));
}

// However many goals a level has, each has its slot and each must be met:
// a level cannot be won with goals left over that no slot counted.
TEST_F(LevelCountersTest, EveryGoalHasASlotAndCountsForTheWin) {
    const LevelInfo level = Level({{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 1}, {"f", 1}});
    LevelGoals goals(level);
    EXPECT_EQ(goals.Slots().size(), 6u);
    for (const char* id : {"a", "b", "c", "d", "e"}) goals.CreditItem(id);
    EXPECT_FALSE(goals.IsAchieved());
    goals.CreditItem("f");
    EXPECT_TRUE(goals.IsAchieved());
    // A level without goals counts as achieved at once, yet its total percentage is 0, as a later
    // test shows.
    EXPECT_TRUE(LevelGoals(Level({})).IsAchieved());
}

TEST_F(LevelCountersTest, VisibleCountsFollowTheFlightsAndAnnounceCompletion) {
    LevelGoals goals(Level({{"A", 2}}));
    // The result is the index of the slot credited, which the caller later passes to LowerVisible
    // when the flight lands.
    EXPECT_EQ(goals.CreditItem("A"), 0);
    EXPECT_FALSE(goals.FlightsLanded());
    // The visible count goes from 2 to 1, so this landing does not complete the goal.
    EXPECT_FALSE(goals.LowerVisible(0));
    EXPECT_EQ(goals.CreditItem("A"), 0);
    EXPECT_EQ(goals.CreditItem("A"), -1);  // nothing more wanted: no flight
    EXPECT_TRUE(goals.LowerVisible(0));
    EXPECT_TRUE(goals.FlightsLanded());
    EXPECT_TRUE(goals.LowerVisible(0));  // a late blocker flight announces it again
}

TEST_F(LevelCountersTest, PowerupsCountForTheAnyGoalAndTheirOwn) {
    LevelGoals goals(Level({{"goal_powerup", 3}, {"goal_bomb", 2}, {"goal_rocket", 1}}));
    // Receives the indices of the slots that a credit brings to zero.
    std::vector<int> completed;
    goals.CreditPowerup(PowerupKind::BOMB, completed);
    EXPECT_EQ(goals.Slots()[0].Counter, 2);
    EXPECT_EQ(goals.Slots()[1].VisibleCount, 1);
    // An upright rocket counts for goal_rocket in slot 2, which reaches zero, and for goal_powerup
    // in slot 0, which goes from 2 to 1. Only slot 2 is reported as completed.
    goals.CreditPowerup(PowerupKind::ROCKET_V, completed);
    EXPECT_EQ(goals.Slots()[0].Counter, 1);
    EXPECT_EQ(completed, (std::vector<int>{2}));
}

TEST_F(LevelCountersTest, TotalPercentageGivesPartialCreditForDeliveriesUnderWay) {
    LevelGoals goals(Level({{"A", 10}, {"B", 5}}));
    for (int i = 0; i < 6; ++i) goals.CreditItem("A");
    for (int i = 0; i < 5; ++i) goals.CreditItem("B");
    // Each goal weighs the same whatever its size: (6/10 + 5/5) / 2 = 0.8, where pooling the items
    // would give 11/15.
    EXPECT_FLOAT_EQ(goals.GetTotalPercentage({}, {}), 0.8f);
    const std::vector<std::pair<std::string_view, float>> halfway{{"A", 0.5f}};
    // Half a delivery counts as half an item: (6.5/10 + 1) / 2 = 0.825.
    EXPECT_FLOAT_EQ(goals.GetTotalPercentage(halfway, {}), 0.825f);
    EXPECT_FLOAT_EQ(LevelGoals(Level({})).GetTotalPercentage({}, {}), 0.0f);
}

}  // namespace
