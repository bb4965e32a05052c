#include <gtest/gtest.h>

#include <vector>

#include "match/rules/powerups/PowerupTargeting.h"
#include "tests/support/match/PowerupBoard.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

// A bat set off at `from`: its take-off impacts its cell and neighbours
// before it chooses, and its target is impacted once chosen.
PositionInfo FlyBat(PowerupBoard& b, PositionInfo from) {
    ImpactRegion early;
    GetPowerupEarlyImpactRegion(b.board().GetField(), from, PowerupKind::BAT, early);
    b.impacted().CacheImpactedPositions(early);
    const PositionInfo target = b.targeting().FindBatTargetPosition(from);
    const std::vector<PositionInfo> hit = {target};
    b.impacted().CacheImpactedPositions(hit);
    return target;
}

// No possible move on these boards, so no cell is spared for the player.
const Grid Quiet = {"A  B  C  D  E",
                    "C  D  E  A  B",
                    "E  A  B  C  D",
                    "B  C  D  E  A",
                    "D  E  A  B  C"};

TEST(PowerupTargetingTest, BatsTakeGoalsThenBlockersThenCellsFarAway) {
    PowerupBoard b({"A  B  C  D  E",
                    "C  D  E  .X B",
                    "E  A  B  C  D",
                    "B  C  D  E  A",
                    ".I E  A  B  C"},
                   {"cell_ice"});
    b.targeting().RefreshForPlayerAction();
    EXPECT_EQ(b.Marked({b.targeting().GoalTargets().begin(), b.targeting().GoalTargets().end()}),
              (Grid{".....", ".....", ".....", ".....", "x...."}));
    EXPECT_EQ(FlyBat(b, {4, 4}), PositionInfo(0, 0));  // the ice of the goal
    EXPECT_EQ(FlyBat(b, {4, 4}), PositionInfo(3, 3));  // the box, though it is near
    // Then a cell four or more steps away that is not impacted yet.
    const PositionInfo third = FlyBat(b, {4, 4});
    EXPECT_GE(third.DistanceTo({4, 4}), 4);
    EXPECT_NE(third, PositionInfo(0, 0));
}

TEST(PowerupTargetingTest, TiesAtFourStepsOrMoreAreDrawnOnTheLogicStream) {
    for (const auto& [draw, expected] : {std::pair{0u, PositionInfo{0, 4}}, {0xFFFFFFFFu, PositionInfo{4, 0}}}) {
        PowerupBoard b(Quiet);
        ASSERT_FALSE(b.board().Finder().HasPossibleMatches());
        b.targeting().RefreshForPlayerAction();
        b.board().LogicRandom().ScriptDraws({draw});
        // From (4, 4) the cells at four steps or more, in current-cell order, all rank 4.
        EXPECT_EQ(FlyBat(b, {4, 4}), expected);
    }
}

TEST(PowerupTargetingTest, CellsAPossibleMoveWouldUseAndPowerupsAreSpared) {
    // Moving the top A down makes a line of five: its cells would make a lamp.
    PowerupBoard b({"b  E  A  E  D  C",
                    "A  A  B  A  A  C"});
    b.targeting().RefreshForPlayerAction();
    EXPECT_EQ(FlyBat(b, {5, 1}), PositionInfo(1, 1));  // four steps away, free
    EXPECT_EQ(FlyBat(b, {5, 1}), PositionInfo(3, 1));  // two steps away still beats the lamp's cells
    std::vector<PositionInfo> lampCells;
    for (int i = 0; i < 6; ++i) lampCells.push_back(FlyBat(b, {5, 1}));
    EXPECT_EQ(b.Marked(lampCells), (Grid{"..x...", "xxxxx."}));
    EXPECT_EQ(FlyBat(b, {5, 1}), PositionInfo(0, 1));  // the bomb only when nothing else is left
}

TEST(PowerupTargetingTest, ABatOnYarnOfAGoalCarriesItWhereItCanSpreadBeforeHittingBlockers) {
    const Grid grid = {"tY A  B",
                       "C  D  .X"};
    PowerupBoard withGoal(grid, {"goal_yarn"});
    withGoal.targeting().RefreshForPlayerAction();
    withGoal.board().LogicRandom().ScriptDraws({0});
    EXPECT_EQ(FlyBat(withGoal, {0, 1}), PositionInfo(2, 1));  // yarn cannot spread onto the box
    PowerupBoard noGoal(grid);
    noGoal.targeting().RefreshForPlayerAction();
    EXPECT_EQ(FlyBat(noGoal, {0, 1}), PositionInfo(2, 0));  // the box
}

TEST(PowerupTargetingTest, ForcedTargetsComeFirstInOrder) {
    PowerupBoard b(Quiet);
    const std::vector<PositionInfo> forced = {{4, 3}, {9, 9}};
    b.targeting().ApplyForcedBatTargets(forced);
    b.targeting().RefreshForPlayerAction();
    EXPECT_EQ(FlyBat(b, {4, 4}), PositionInfo(4, 3));  // even a take-off neighbour
    EXPECT_EQ(FlyBat(b, {4, 4}), PositionInfo(9, 9));  // even off the board
    EXPECT_GE(FlyBat(b, {4, 4}).DistanceTo({4, 4}), 4);
}

// The bat's last resort once goals and blockers are gone: a free cell, even
// when the impacted set, which also holds holes and positions off the cells,
// has grown as large as the sublevel.
TEST(PowerupTargetingTest, TheLastResortComparesAgainstFreeCellsNotTheImpactedCount) {
    PowerupBoard b({"A  #  #",
                    "#  #  #",
                    "B  #  C"});
    const std::vector<PositionInfo> holes = {{1, 1}, {1, 2}, {2, 2}, {0, 1}, {2, 1}, {1, 0}, {-1, -1}};
    b.impacted().CacheImpactedPositions(holes);
    const std::vector<PositionInfo> cleared = {{0, 2}, {0, 0}};
    b.impacted().CacheImpactedPositions(cleared);
    ASSERT_GE(b.impacted().Count(), static_cast<int>(b.board().GetField().CurCellsPositions().size()));
    b.targeting().RefreshForPlayerAction();
    EXPECT_EQ(b.targeting().FindBatTargetPosition({0, 0}), PositionInfo(2, 0));
    // With every cell impacted the bat still has a target.
    const std::vector<PositionInfo> last = {{2, 0}};
    b.impacted().CacheImpactedPositions(last);
    const PositionInfo any = b.targeting().FindBatTargetPosition({0, 0});
    EXPECT_TRUE(b.board().GetField().HasWayCell(any));
}

TEST(PowerupTargetingTest, LampsTakeTheSwappedColourThenTheMostFrequentOnes) {
    PowerupBoard b({"A  B  A  C",
                    "B  C  A  B",
                    "D  A  D  l"});
    // A: 4, B: 3, C: 2, D: 2; the lamp was swapped onto the C at (1, 1).
    b.targeting().CacheForcedLampTarget(b.Cell(3, 0), b.Cell(1, 1));
    b.targeting().RefreshForPlayerAction();
    auto& t = b.targeting();
    const auto id = [&](const char* name) { return b.board().Kinds().Find(name); };
    EXPECT_EQ(t.DequeueLampTargetId(), id("C"));
    EXPECT_EQ(t.DequeueLampTargetId(), id("A"));
    EXPECT_EQ(t.DequeueLampTargetId(), id("B"));
    EXPECT_EQ(t.DequeueLampTargetId(), id("D"));
    ImpactRegion targets;
    t.FindLampTargetPositions(id("A"), targets);
    EXPECT_EQ(b.Marked(targets), (Grid{"x.x.", "..x.", ".x.."}));
    t.FindLampTargetPositions(id("E"), targets);
    EXPECT_TRUE(targets.empty());
    // Colours run out: a random match id of the level.
    EXPECT_NE(t.DequeueLampTargetId(), NoId);
}

TEST(PowerupTargetingTest, ALampComboTakesTheMostFrequentColourTheLevelListsFirstOnATie) {
    PowerupBoard b({"C  B  C  A",
                    "B  C  B  D"});
    EXPECT_EQ(b.targeting().CalcLampSpawnComboTargetId(), b.board().Kinds().Find("B"));
}

TEST(PowerupTargetingTest, ColourGoalsAndTheWayOfADeliveryItemAreGoalTargets) {
    // The cake falls down column 1 to the exit below; the box in its way is to be cleared.
    PowerupBoard b({"A  Ak C",
                    "C  .X A",
                    "D  B  A"},
                   {"C", "item_cake"});
    b.targeting().RefreshForPlayerAction();
    EXPECT_EQ(b.Marked({b.targeting().GoalTargets().begin(), b.targeting().GoalTargets().end()}),
              (Grid{"..x", "xx.", "..."}));
}

}  // namespace
}  // namespace Testing
