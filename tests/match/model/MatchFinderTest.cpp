/*
 * Checks the search for matches that stand on a board and for moves that would make one. Boards
 * are drawn as text, the finder runs on them, and the cells it reports are compared as sets, so
 * the order within a match is free while the order of the matches is not. Moves found by the full
 * search are then played on the board, which ties the prediction to the real match search. Other
 * tests cover single swaps, placements and the snapshot a finder keeps between calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "match/model/DirectionExtensions.h"
#include "match/model/MatchFinder.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::Grid;
using Testing::TestBoard;
using Velmoran::State::Common::PositionInfo;

class MatchFinderTest : public Testing::EngineTest {};

using CellSet = std::set<std::pair<int, int>>;

// Drops the order of the cells, so that two matches are equal when they cover the same places.
CellSet Set(const MatchCells& cells) {
    CellSet set;
    for (const PositionInfo& p : cells) set.insert({p.Col, p.Row});
    return set;
}

// Keeps the matches in the order found; the expected lists depend on it, as in the case of two
// lines in field order.
std::vector<CellSet> Matches(TestBoard& test) {
    std::vector<MatchCells> found;
    test.board().GetMatchedCells(found);
    std::vector<CellSet> sets;
    for (const MatchCells& m : found) sets.push_back(Set(m));
    return sets;
}

TestBoard Make(Grid shape) { return TestBoard({.shape = std::move(shape), .noSpawns = true}); }

TEST_F(MatchFinderTest, FindMatchesTakesLargerShapesFirstWhateverTheCellOrder) {
    struct Case {
        const char* name;
        Grid board;
        std::vector<CellSet> matches;
    };
    // The first string of a grid is the top row, while Row 0 is the bottom one. In the board with
    // four and three sharing a cell, the line fills row 0 and the column adds (1, 1) and (1, 2),
    // which gives one match of six cells and not two matches. In the last board a hole and a
    // powerup each cut a run down to two.
    const Case cases[] = {
        // The square at the top left comes first in the field's order, but the
        // line of four takes its lower cells before the square pass runs.
        {"line of four before square", {"AA...", "AAAA."}, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}},
        {"four and three sharing a cell", {".A..", ".A..", "AAAA"},
         {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, 1}, {1, 2}}}},
        {"five and three meeting", {"A....", "A....", "AAAAA"},
         {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {0, 2}}}},
        {"a run of seven", {"AAAAAAA"}, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}}},
        // The square takes the cell beside it before a line of three could.
        {"square with its extra cell", {"AA.", "AAA"}, {{{0, 1}, {1, 1}, {0, 0}, {1, 0}, {2, 0}}}},
        // Above the square's right column is a place the square never tries.
        {"square without extra cell", {".A.", "AA.", "AA."}, {{{0, 1}, {1, 1}, {0, 0}, {1, 0}}}},
        {"two lines in field order", {"BBB.", "....", "AAA."},
         {{{0, 2}, {1, 2}, {2, 2}}, {{0, 0}, {1, 0}, {2, 0}}}},
        {"nothing on holes or powerups", {"AA#A", "BBbB"}, {}},
    };
    for (const Case& c : cases) {
        TestBoard test = Make(c.board);
        EXPECT_EQ(Matches(test), c.matches) << c.name;
    }
}

TEST_F(MatchFinderTest, ItemsOutsideTheCurrentSublevelNeverMatchButCountForPlacement) {
    // The sublevel covers the three cells of row 1 only, so the As at (0, 0) and (1, 0) lie
    // outside it.
    const Velmoran::State::SublevelInfo top = Testing::Sublevel(0, 1, 3, 1);
    TestBoard test({.shape = {"AB.", "AAB"}, .noSpawns = true, .sublevels = {top, top}});
    EXPECT_TRUE(Matches(test).empty());
    EXPECT_FALSE(test.board().Finder().HasPossibleMatches());
    // The placement test reads the whole board: an A at (2, 0) completes the bottom line.
    EXPECT_TRUE(test.board().Finder().IsPossibleMatch({2, 0}, test.Id("A")));
    // An A at (2, 1) would have a B to its left and a B below it, so no line or square arises.
    EXPECT_FALSE(test.board().Finder().IsPossibleMatch({2, 1}, test.Id("A")));
}

// Each move reports the powerup its match would create, and playing the
// move makes exactly the match it reported.
TEST_F(MatchFinderTest, PossibleMovesReportTheShapeTheyMake) {
    struct Case {
        const char* name;
        Grid board;
        PositionInfo from;
        Direction dir;
        PowerupKind kind;
        // Cells shared by two lines count once: for five and three, the A moving up to (2, 1)
        // joins a row of 5 and a column of 3, which makes 5 + 3 - 1 = 7.
        int cells;
    };
    const Case cases[] = {
        {"line of three", {"CAC", "ABA"}, {1, 1}, Direction::DOWN, PowerupKind::INVALID, 3},
        {"square", {"AA.", "ABA"}, {2, 0}, Direction::LEFT, PowerupKind::BAT, 4},
        {"line of four upright", {"A.", "A.", "A.", "BA"}, {1, 0}, Direction::LEFT, PowerupKind::ROCKET_H, 4},
        {"line of four across", {"CCAC", "AABA"}, {2, 1}, Direction::DOWN, PowerupKind::ROCKET_H, 4},
        {"three by three", {"CAB..", "BAC..", "ACAA."}, {0, 0}, Direction::RIGHT, PowerupKind::BOMB, 5},
        {"line of five", {"BCDCB", "CDADC", "AADAA"}, {2, 1}, Direction::DOWN, PowerupKind::LAMP, 5},
        {"five and three", {"..A..", "..A..", "AABAA", "CCACC"}, {2, 0}, Direction::UP, PowerupKind::LAMP, 7},
        {"into a powerup's cell", {"AbA", "CAC"}, {1, 0}, Direction::UP, PowerupKind::INVALID, 3},
    };
    for (const Case& c : cases) {
        TestBoard test = Make(c.board);
        std::vector<PossibleMatchData> moves;
        test.board().Finder().FindAllPossibleMatches(moves);
        // Both the start and the direction are compared, since one item can have several moves.
        const auto move = std::find_if(moves.begin(), moves.end(),
                                       [&](const PossibleMatchData& m) { return m.Pos == c.from && m.Dir == c.dir; });
        // The iterator is read below, so a move that was not found has to end the test here.
        ASSERT_NE(move, moves.end()) << c.name;
        EXPECT_EQ(move->Powerup, c.kind) << c.name;
        EXPECT_EQ(move->Match.Count(), c.cells) << c.name;

        const Field& field = test.board().GetField();
        test.board().SwapItems(field.CellIndexAt(c.from),
                               field.CellIndexAt(c.from + DirectionExtensions::GetOffset(c.dir)));
        const std::vector<CellSet> made = Matches(test);
        // The move may complete other matches as well, so the reported one only has to be among
        // those made.
        EXPECT_NE(std::find(made.begin(), made.end(), Set(move->Match)), made.end()) << c.name;
    }
}

TEST_F(MatchFinderTest, SwapTestsAndTheEarlyExitAgreeWithTheFullSearch) {
    TestBoard quiet = Make({"ABC", "CDA", "ABC"});
    EXPECT_FALSE(quiet.board().Finder().HasPossibleMatches());
    EXPECT_FALSE(quiet.board().Finder().CanSwap({0, 0}, {1, 0}));

    TestBoard one = Make({"CAC", "ABA"});
    EXPECT_TRUE(one.board().Finder().HasPossibleMatches());
    EXPECT_TRUE(one.board().Finder().CanSwap({1, 1}, {1, 0}));
    PossibleMatchData move;
    EXPECT_TRUE(one.board().Finder().TryFindPossibleMatch({1, 1}, Direction::DOWN, move));
    // The pair is the same as in the call before, but the direction names the item that must
    // match: the A going down completes the line, while the B going up completes nothing.
    EXPECT_FALSE(one.board().Finder().TryFindPossibleMatch({1, 0}, Direction::UP, move));
}

TEST_F(MatchFinderTest, ShuffleSwapsAvoidReadyMatchesOfAnyItem) {
    TestBoard test = Make({"AAB", "CAb"});
    MatchFinder& finder = test.board().Finder();
    // The lower A beside the two upper As would complete their line; the bomb matches nothing.
    EXPECT_FALSE(finder.CanSwapWithoutAutoMatch(test.Cell(2, 1), test.Cell(1, 0)));
    EXPECT_TRUE(finder.CanSwapWithoutAutoMatch(test.Cell(0, 0), test.Cell(2, 1)));
    EXPECT_TRUE(finder.CanSwapWithoutAutoMatch(test.Cell(2, 0), test.Cell(0, 0)));
    // A cell cannot be swapped with itself, even where no match would arise.
    EXPECT_FALSE(finder.CanSwapWithoutAutoMatch(test.Cell(0, 0), test.Cell(0, 0)));
}

// Each board's finder keeps its own snapshot: a search on one board leaves
// what another board's caller took untouched.
TEST_F(MatchFinderTest, TwoBoardsNeverShareTheirSearchStorage) {
    TestBoard a = Make({"AA.", "BCD"});
    TestBoard b = Make({"...", "AAA"});
    // The order matters: the snapshot of a is taken first, b is searched next, and a's snapshot is
    // read last. In shared storage the empty top row of b would replace the two As that the answer
    // for (2, 1) rests on.
    a.board().Finder().TakeAllSnapshot();
    std::vector<MatchCells> found;
    b.board().Finder().FindMatches(found);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_TRUE(a.board().Finder().IsPossibleMatchOnSnapshot({2, 1}, a.Id("A")));
    EXPECT_FALSE(a.board().Finder().IsPossibleMatchOnSnapshot({1, 0}, a.Id("A")));
}

}  // namespace
