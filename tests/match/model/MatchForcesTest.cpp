/*
 * Checks the pushes that a match gives to the cells around it. Each matched cell pushes a direct
 * neighbour with 50 and a diagonal one with 10 along each axis, and a cell touched by several of
 * them gets the sum. The results are sorted by position before they are compared, so the order in
 * which MatchForces reports them does not matter. PushesItem is checked apart from the force,
 * because a cell can receive a push while no item in it moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "match/model/MatchForces.h"
#include "tests/match/model/FakeBlockers.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::TestBoard;
using Velmoran::State::Common::PositionInfo;

struct Push {
    PositionInfo pos;
    float x, y;
    bool item;
    // Orders by row and then by column only, while equality also compares the force and the flag.
    // The sort thus fixes the place of each push, and a wrong value shows up in the comparison.
    friend bool operator<(const Push& a, const Push& b) {
        return std::tie(a.pos.Row, a.pos.Col) < std::tie(b.pos.Row, b.pos.Col);
    }
    friend bool operator==(const Push&, const Push&) = default;
};

class MatchForcesTest : public Testing::EngineTest {
protected:
    static std::vector<Push> Pushes(const Board& board, const std::vector<PositionInfo>& matched) {
        std::vector<MatchForce> forces;
        MatchForces::ForMatch(board, matched, forces);
        std::vector<Push> pushes;
        for (const MatchForce& f : forces) pushes.push_back({f.Pos, f.Force.x, f.Force.y, f.PushesItem});
        std::sort(pushes.begin(), pushes.end());
        return pushes;
    }
};

// Beside the middle of a line the sideways parts of the diagonal pushes cancel.
TEST_F(MatchForcesTest, AMatchPushesItsSurroundingsAwayByTheSumOfItsCells) {
    TestBoard test({.shape = {"ABCDEAB",
                              "CDEAAAB",
                              "EABCDEA"},
                    .noSpawns = true});
    const std::vector<PositionInfo> matched{{2, 1}, {3, 1}, {4, 1}};  // the AAA
    // For (3, 0) the cell above pushes by (0, -50), and its two neighbours by (10, -10) and (-10,
    // -10), which adds up to (0, -70). At (2, 0) only one diagonal push joins the straight one, so
    // -10 is left sideways. The matched cells get no push themselves.
    EXPECT_EQ(Pushes(test.board(), matched), (std::vector<Push>{
                                                 {{1, 0}, -10, -10, true},
                                                 {{2, 0}, -10, -60, true},
                                                 {{3, 0}, 0, -70, true},
                                                 {{4, 0}, 10, -60, true},
                                                 {{5, 0}, 10, -10, true},
                                                 {{1, 1}, -50, 0, true},
                                                 {{5, 1}, 50, 0, true},
                                                 {{1, 2}, -10, 10, true},
                                                 {{2, 2}, -10, 60, true},
                                                 {{3, 2}, 0, 70, true},
                                                 {{4, 2}, 10, 60, true},
                                                 {{5, 2}, 10, 10, true},
                                             }));
}

// Holes get nothing; an item held by its cell's blocker keeps still, but
// the blocker there is still offered the push.
TEST_F(MatchForcesTest, HolesGetNoPushAndAHeldItemOnlyItsCell) {
    TestBoard test({.shape = {"#BA", "AAC"}, .noSpawns = true});
    auto blockers = std::make_unique<Testing::FakeBlockers>();
    // The held cells are set before the move below, which hands the object over to the board and
    // leaves this pointer null.
    blockers->holding = {{2, 1}};
    test.board().SetBlockers(std::move(blockers));
    // (1, 1) gets (0, 50) from the cell below it and (10, 10) from (0, 0), so (10, 60) in all. The
    // hole at (0, 1) is missing from the list, while the held (2, 1) is there with its flag off.
    EXPECT_EQ(Pushes(test.board(), {{0, 0}, {1, 0}}), (std::vector<Push>{
                                                          {{2, 0}, 50, 0, true},
                                                          {{1, 1}, 10, 60, true},
                                                          {{2, 1}, 10, 10, false},
                                                      }));
}

TEST_F(MatchForcesTest, AnEmptyCellTakesNoItemPush) {
    TestBoard test({.shape = {"A.A"}, .noSpawns = true});
    // The empty cell is still listed with its full force of 50; only the flag is off. The A at (2,
    // 0) is two columns away and gets nothing.
    EXPECT_EQ(Pushes(test.board(), {{0, 0}}), (std::vector<Push>{{{1, 0}, 50, 0, false}}));
}

}  // namespace
