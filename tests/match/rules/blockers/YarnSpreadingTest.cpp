/*
 * Drives YarnSpreading through its triggers, namely a match, a swap, a powerup impact and a broken
 * yarn ball, and through its search for open cells. Each test builds a BlockerBoard from text,
 * hands its blockers and goals to a YarnSpreading, calls one handler and compares the board's text
 * afterwards. The handlers work on the blockers alone: items stay where the text put them, even
 * after a swap.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "match/rules/blockers/YarnSpreading.h"
#include "tests/support/match/BlockerBoard.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

class YarnSpreadingTest : public EngineTest {
protected:
    // Both ends are included, so Row(0, 0, 2) gives columns 0, 1 and 2 of the bottom row.
    static std::vector<PositionInfo> Row(int row, int from, int to) {
        std::vector<PositionInfo> cells;
        for (int col = from; col <= to; ++col) cells.push_back({col, row});
        return cells;
    }
    // The centre is part of the nine cells and nothing is clipped, so a centre on the board's edge
    // also yields positions outside it.
    static std::vector<PositionInfo> Square(PositionInfo centre) {
        std::vector<PositionInfo> cells;
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr) cells.push_back({centre.Col + dc, centre.Row + dr});
        return cells;
    }
    // A delay that grows with the distance from the impact's origin.
    static float Distance(int dCol, int dRow) { return 0.1f * static_cast<float>(std::abs(dCol) + std::abs(dRow)); }
};

TEST_F(YarnSpreadingTest, AMatchOverYarnSpreadsOverItsOtherCellsAndCountsEach) {
    BlockerBoard b({"A AY A B"});
    YarnSpreading spreading(b.blockers(), b.goals());
    spreading.HandleSpreadByMatch(Row(0, 0, 2), 0.075f);
    EXPECT_EQ(b.Text(), Normalized({"AY AY AY B"}));
    // The match covers three cells and one had yarn already, so the goal counts the two new ones.
    EXPECT_EQ(b.goals().Count("goal_yarn"), 2);
    EXPECT_FLOAT_EQ(*b.Top(0, 0)->TimeToAppear, 0.075f);
    EXPECT_FALSE(b.Top(1, 0)->TimeToAppear) << "the spreading cell keeps its own yarn";
}

TEST_F(YarnSpreadingTest, OnlyTheTopmostBlockerOfACellSpreads) {
    BlockerBoard b({"A ACY A"});
    YarnSpreading spreading(b.blockers(), b.goals());
    // The match includes column 1, but its yarn is not the topmost blocker there, so columns 0 and
    // 2 stay bare.
    spreading.HandleSpreadByMatch(Row(0, 0, 2), 0.075f);
    EXPECT_EQ(b.Text(), Normalized({"A ACY A"}));
}

TEST_F(YarnSpreadingTest, APowerupSwappedFromYarnTakesTheYarnToItsDestination) {
    BlockerBoard b({"bY A"});
    YarnSpreading spreading(b.blockers(), b.goals());
    const Field& field = b.board().GetField();
    // Both cells are passed in their state before any move: the powerup still stands on column 0,
    // and only the second cell gains yarn.
    spreading.HandleSpreadBySwap(*field.TryGetWayCell({0, 0}), *field.TryGetWayCell({1, 0}));
    EXPECT_EQ(b.Text(), Normalized({"bY AY"}));
}

// A bomb on yarn spreads over its region where nothing lies higher; a bomb
// elsewhere spreads nothing even with yarn in its region.
TEST_F(YarnSpreadingTest, APowerupFiredOnYarnSpreadsOverItsRegion) {
    BlockerBoard b({"A  A  .X A",
                    "A  bY A  A",
                    "A  A  A  A"});
    YarnSpreading spreading(b.blockers(), b.goals());
    spreading.HandleSpreadByImpaction({1, 1}, Square({1, 1}), false, Distance);
    EXPECT_EQ(b.Text(), Normalized({"AY AY .X A",
                                    "AY bY AY A",
                                    "AY AY AY A"}));
    // The delay function receives offsets from the impact's centre (1, 1). The corner (0, 0) is
    // one column and one row away, giving 0.2, while (1, 0) is one row away, giving 0.1.
    EXPECT_FLOAT_EQ(*b.Top(0, 0)->TimeToAppear, 0.2f);
    EXPECT_FLOAT_EQ(*b.Top(1, 0)->TimeToAppear, 0.1f);
    // Of the nine cells in the square, the centre has yarn already and the box at (2, 2) refuses
    // it, which leaves seven.
    EXPECT_EQ(b.goals().Count("goal_yarn"), 7);

    BlockerBoard elsewhere({"A b AY A"});
    YarnSpreading other(elsewhere.blockers(), elsewhere.goals());
    other.HandleSpreadByImpaction({1, 0}, Row(0, 0, 3), false, Distance);
    EXPECT_EQ(elsewhere.Text(), Normalized({"A b AY A"}));
}

// A rocket fired at column 0 pushes the yarn it passes away from its centre:
// the cells behind the yarn get yarn; the cell next to the centre and the
// cells on the centre's other side do not.
TEST_F(YarnSpreadingTest, ADirectionalImpactPushesYarnAwayFromItsCentre) {
    BlockerBoard b({"A A A A A A",
                    "h A AY A A A",
                    "A A A A A A"});
    YarnSpreading spreading(b.blockers(), b.goals());
    spreading.HandleSpreadByImpaction({0, 1}, Row(1, 0, 5), true, Distance);
    EXPECT_EQ(b.Text(), Normalized({"A A A  A  A  A",
                                    "h A AY AY AY AY",
                                    "A A A  A  A  A"}));
    // With yarn under the centre itself, every other cell of the row lies away from it, so both
    // sides get yarn.
    BlockerBoard centred({"A hY A A"});
    YarnSpreading fromYarn(centred.blockers(), centred.goals());
    fromYarn.HandleSpreadByImpaction({1, 0}, Row(0, 0, 3), true, Distance);
    EXPECT_EQ(centred.Text(), Normalized({"AY hY AY AY"}));
}

TEST_F(YarnSpreadingTest, ABrokenYarnBallSpreadsAroundItsCellAndDropsTargetsOffTheBoard) {
    BlockerBoard b({"A  A  #",
                    "Wy A  A"});
    YarnSpreading spreading(b.blockers(), b.goals());
    // Yarn lands above and to the right of the ball. The diagonal cell (1, 1) stays bare, and the
    // ball itself is not removed by this call.
    spreading.HandleSpreadByItemBlocker({0, 0}, *b.common().Anomalies.Find("item_yarn_ball"));
    EXPECT_EQ(b.Text(), Normalized({"AY A  #",
                                    "Wy AY A"}));
}

// Spawn entries naming different ids each make their own id,
// not all the last entry's.
TEST_F(YarnSpreadingTest, SpawnEntriesOfDifferentIdsEachMakeTheirOwn) {
    BlockerBoard b({"A  A",
                    "Wy A"});
    Velmoran::State::AnomalyInfo& ball = *b.common().Anomalies.Find("item_yarn_ball");
    // Entry 0 keeps its settings and puts yarn on the right of the ball; entry 1 is turned into
    // jelly one row up. Resizing to two drops any further entries, so no other cell changes.
    ball.SpawnCellAnomalies.resize(2);
    ball.SpawnCellAnomalies[1].Id = "cell_jelly";
    ball.SpawnCellAnomalies[1].Offset = PositionInfo{0, 1};
    YarnSpreading spreading(b.blockers(), b.goals());
    spreading.HandleSpreadByItemBlocker({0, 0}, ball);
    EXPECT_EQ(b.Text(), Normalized({"AJ A",
                                    "Wy AY"}));
}

TEST_F(YarnSpreadingTest, FindsEveryCellYarnMaySpreadTo) {
    BlockerBoard b({"AY .X AC A"});
    YarnSpreading spreading(b.blockers(), b.goals());
    std::vector<PositionInfo> cells;
    // Column 0 has yarn already and columns 1 and 2 hold other blockers, so column 3 is the only
    // one left.
    spreading.FindAllCanSpreadAt("cell_yarn", cells);
    EXPECT_EQ(cells, (std::vector<PositionInfo>{{3, 0}}));
}

}  // namespace
}  // namespace Testing
