#include <gtest/gtest.h>

#include <vector>

#include "match/model/ItemMotion.h"
#include "match/model/MatchStep.h"
#include "match/model/StartupFill.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::Grid;
using Testing::TestBoard;
using Velmoran::State::Common::PositionInfo;

class MatchStepTest : public Testing::EngineTest {
protected:
    static std::vector<MatchCells> Matches(TestBoard& test) {
        std::vector<MatchCells> matches;
        test.board().GetMatchedCells(matches);
        return matches;
    }
};

// After a swap the swapped item made the longest way, so the match's
// powerup would appear on its cell.
TEST_F(MatchStepTest, AMatchTakesItsItemsAndPivotsOnTheItemThatMovedFurthest) {
    TestBoard test({.shape = {"CAC", "ABA"}, .noSpawns = true});
    Board& board = test.board();
    board.HandleMoveStart();
    board.SwapItems(test.Cell(1, 1), test.Cell(1, 0));
    ItemMotion::PlayRecordedPaths(board, 0.15f, [](ItemHandle, const FieldItem&, float) {});
    MatchStep step(board);
    step.TakeMatches(Matches(test));
    EXPECT_EQ(test.Text(), (Grid{"CBC", "..."}));
    ASSERT_EQ(step.Groups().size(), 1u);
    EXPECT_EQ(step.Groups()[0].Pivot, test.Cell(1, 0));
    EXPECT_EQ(step.Groups()[0].ClearedCells.size(), 3u);
    EXPECT_EQ(step.Cleared().size(), 3u);
    EXPECT_EQ(step.Matched().size(), 3u);
    for (const MatchedCell& cleared : step.Cleared()) EXPECT_NE(board.Item(cleared.Item), nullptr);
}

// With no item having moved, the later cell of the match wins the tie.
TEST_F(MatchStepTest, WithoutMovementTheLaterCellIsThePivot) {
    TestBoard test({.shape = {"AAA"}, .noSpawns = true});
    MatchStep step(test.board());
    step.TakeMatches(Matches(test));
    EXPECT_EQ(step.Groups()[0].Pivot, test.Cell(2, 0));
}

TEST_F(MatchStepTest, AnImpactClearsOnlyMatchableItems) {
    TestBoard test({.shape = {"Ab.B"}, .noSpawns = true});
    MatchStep step(test.board());
    const std::vector<PositionInfo> region{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {9, 9}, {0, 0}};
    step.TakeImpacted(region);
    EXPECT_EQ(test.Text(), (Grid{".b.."}));
    EXPECT_EQ(step.Cleared().size(), 2u);
}

TEST_F(MatchStepTest, ClearedItemsAreStaggeredInCyclesOfSix) {
    ClearedItemStagger stagger;
    const float expected[] = {0.0f, 0.015f, 0.03f, 0.045f, 0.06f, 0.075f, 0.0f, 0.015f};
    for (float delay : expected) EXPECT_NEAR(stagger.Next(), delay, 1e-6f);
}

// A board that neither a shuffle nor a bomb can help: its free items are
// made afresh until a move exists, and no ready match stands.
TEST_F(MatchStepTest, AFreshFillLeavesTheBoardWithAMove) {
    TestBoard test({.shape = {"ABC", "CAB"}, .noSpawns = true, .spawnIds = {"A", "B", "C"}});
    Board& board = test.board();
    ASSERT_FALSE(board.Finder().HasPossibleMatches());
    EXPECT_TRUE(RefillFreeCellsAfresh(board, test.ids()));
    EXPECT_TRUE(board.Finder().HasPossibleMatches());
    std::vector<MatchCells> matches;
    board.GetMatchedCells(matches);
    EXPECT_TRUE(matches.empty());
    EXPECT_EQ(board.TryGetItemAt({0, 0})->Path.Steps.front().Kind, PathStepKind::Appear);
}

TEST_F(MatchStepTest, AFreshFillKeepsLimitedItemsAndCanFail) {
    // N is no ordinary spawn: limited; with a single colour no move can exist.
    TestBoard test({.shape = {"NA"}, .noSpawns = true, .spawnIds = {"A"}});
    EXPECT_FALSE(RefillFreeCellsAfresh(test.board(), test.ids()));
    EXPECT_EQ(test.Text(), (Grid{"NA"}));
}

}  // namespace
