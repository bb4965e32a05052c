/*
 * Checks the bit mask YarnPiecesAt computes for one yarn cell from the yarn around it.
 * BlockerBoard parses the drawn rows, top row first with row 0 at the bottom, and each test
 * compares single bits of the result.
 */
#include <gtest/gtest.h>

#include "match/rules/blockers/YarnPieces.h"
#include "tests/support/match/BlockerBoard.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;

class YarnPiecesTest : public EngineTest {};

TEST_F(YarnPiecesTest, TwoYarnCellsSideBySideHideTheSidesTheyShare) {
    BlockerBoard b({"A AY AY A",
                    "A A  A  A"});
    const uint16_t outer = OuterTopRight | OuterTopLeft | OuterBotRight | OuterBotLeft;
    const uint16_t left = YarnPiecesAt(b.blockers(), {1, 1});
    const uint16_t right = YarnPiecesAt(b.blockers(), {2, 1});
    EXPECT_EQ(left & (BorderRight | InnerTopRight | InnerBotRight), 0);
    EXPECT_EQ(left & (BorderLeft | BorderTop | BorderBot | InnerTopLeft | InnerBotLeft),
              BorderLeft | BorderTop | BorderBot | InnerTopLeft | InnerBotLeft);
    EXPECT_EQ(right & (BorderLeft | InnerTopLeft | InnerBotLeft), 0);
    EXPECT_EQ(left & outer, 0);
    EXPECT_EQ(right & outer, 0);
}

TEST_F(YarnPiecesTest, YarnOnlyDiagonallyUpRightShowsTheOuterCornerThere) {
    BlockerBoard b({"A  AY",
                    "AY A"});
    // The cell at (0, 0) has its only yarn neighbour at (1, 1). No side is shared, so the top and
    // right borders stay, but the outer corner replaces the inner one between them.
    const uint16_t pieces = YarnPiecesAt(b.blockers(), {0, 0});
    EXPECT_TRUE(pieces & BorderTop);
    EXPECT_TRUE(pieces & BorderRight);
    EXPECT_TRUE(pieces & OuterTopRight);
    EXPECT_FALSE(pieces & InnerTopRight);
}

}  // namespace
}  // namespace Testing
