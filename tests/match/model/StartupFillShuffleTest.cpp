/*
 * Checks how a board gets its first items and how it is rescued when no move is left. The startup
 * fill must leave no ready match apart from those a layout defines. The shuffle rearranges the
 * items that are free to move, and when it fails, RefillFreeCellsAfresh replaces them with new
 * ones. Both have to end with a possible move and no ready match, and the random choices follow
 * the seed of the board.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/model/Shuffle.h"
#include "match/model/StartupFill.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::Grid;
using Testing::TestBoard;
using Velmoran::State::Common::PositionInfo;

class StartupFillShuffleTest : public Testing::EngineTest {
protected:
    static Grid Empty(int cols, int rows) { return Grid(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '.')); }
    // Counts the matches, not their cells: a line of three gives 1.
    static std::size_t MatchCount(TestBoard& test) {
        std::vector<MatchCells> found;
        test.board().GetMatchedCells(found);
        return found.size();
    }
};

TEST_F(StartupFillShuffleTest, TheFillLeavesNoLineAndNoSquare) {
    // The fill draws at random, so one good board would prove little; a failure prints its seed,
    // which brings the same board back.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        TestBoard test({.shape = Empty(9, 9), .seed = seed});
        InstantStartupFill(test.board(), test.ids());
        for (const std::string& row : test.Text()) EXPECT_EQ(row.find('.'), std::string::npos) << seed;
        EXPECT_EQ(MatchCount(test), 0u) << seed;
    }
}

TEST_F(StartupFillShuffleTest, PredefinedItemsStayAsDefinedAndTheirNeighboursAvoidThem) {
    Velmoran::State::StartupItemsInfo layout;
    for (int col = 0; col < 3; ++col) layout.Field.push_back({{col, 0}, "A"});
    TestBoard test({.shape = Empty(4, 2), .spawnIds = {"A", "B"}, .layout = layout});
    InstantStartupFill(test.board(), test.ids());
    // The predefined line stands; an A at (3, 0) would lengthen it, so B
    // goes there, and no chosen item adds a match of its own.
    EXPECT_EQ(test.Text()[1], "AAAB");
    // The one match is the predefined line itself.
    EXPECT_EQ(MatchCount(test), 1u);
}

TEST_F(StartupFillShuffleTest, SublevelsAreFilledOnTheirOwnAndCellsOutsideThemStayEmpty) {
    const Velmoran::State::SublevelInfo top = Testing::Sublevel(0, 3, 3, 1);
    const Velmoran::State::SublevelInfo bottom = Testing::Sublevel(0, 0, 3, 2);
    TestBoard test({.shape = Empty(3, 4), .sublevels = {top, bottom}});
    InstantStartupFill(test.board(), test.ids());
    const Grid text = test.Text();
    // Text index 1 is row 2 of the four rows. The top sublevel covers row 3 and the bottom one
    // rows 0 and 1, so row 2 belongs to neither.
    EXPECT_EQ(text[1], "...");
    for (int row : {0, 2, 3}) EXPECT_EQ(text[static_cast<std::size_t>(row)].find('.'), std::string::npos);
}

TEST_F(StartupFillShuffleTest, TheShuffleFindsAMoveWithoutMakingAMatch) {
    TestBoard test({.shape = {"ABC", "CDA", "ABC"}, .noSpawns = true});
    ASSERT_FALSE(test.board().Finder().HasPossibleMatches());
    const Grid before = test.Text();
    EXPECT_TRUE(test.board().GetShuffle().TryShuffleItems());
    // The board started without a move, so the same picture would mean that nothing was solved.
    EXPECT_NE(test.Text(), before);
    EXPECT_EQ(MatchCount(test), 0u);
    EXPECT_TRUE(test.board().Finder().HasPossibleMatches());
    for (const WayCell& cell : test.board().GetField().AllWayCells()) {
        const FieldItem* item = test.board().Item(cell.CurrentItem);
        // Items that stayed in place have no path. A moved one has a single step that ends at its
        // new cell, however far it went.
        if (!item->Path.Steps.empty()) {
            ASSERT_EQ(item->Path.Steps.size(), 1u);
            EXPECT_EQ(item->Path.Steps.front().To, cell.Pos);
        }
    }
}

TEST_F(StartupFillShuffleTest, WithoutFreeItemsTheShuffleFailsAndMovesNothing) {
    // Powerups are limited (no spawn weight), so only the one A may move.
    TestBoard test({.shape = {"bhv", "tlA"}, .noSpawns = true});
    const Grid before = test.Text();
    // A lone free item has no partner to change places with, so the attempt fails and must leave
    // the board as it was.
    EXPECT_FALSE(test.board().GetShuffle().TryShuffleItems());
    EXPECT_EQ(test.Text(), before);
}

TEST_F(StartupFillShuffleTest, WhenNoShuffleCanHelpTheFreeItemsAreMadeAfreshWithAMove) {
    // No colour stands three times, so no arrangement of these items has a move.
    TestBoard test({.shape = {"ABCD", "EFAB", "CDEF"}, .noSpawns = true});
    // Each of the six letters stands twice, and the smallest match needs three alike.
    ASSERT_FALSE(test.board().GetShuffle().TryShuffleItems());

    EXPECT_TRUE(RefillFreeCellsAfresh(test.board(), test.ids()));

    EXPECT_TRUE(test.board().Finder().HasPossibleMatches());
    EXPECT_EQ(MatchCount(test), 0u);
    for (const std::string& row : test.Text()) EXPECT_EQ(row.find('.'), std::string::npos) << row;
}

TEST_F(StartupFillShuffleTest, TheSameSeedGivesTheSameBoards) {
    // The boards are filled and shuffled in turn, so equal results also show that neither draws
    // from the other's random numbers.
    TestBoard one({.shape = Empty(6, 6), .seed = 11}), two({.shape = Empty(6, 6), .seed = 11});
    InstantStartupFill(one.board(), one.ids());
    InstantStartupFill(two.board(), two.ids());
    EXPECT_EQ(one.Text(), two.Text());
    // The result is not checked, because only the equality of the two boards matters here.
    one.board().GetShuffle().TryShuffleItems();
    two.board().GetShuffle().TryShuffleItems();
    EXPECT_EQ(one.Text(), two.Text());
}

}  // namespace
