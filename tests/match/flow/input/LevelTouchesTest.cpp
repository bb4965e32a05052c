#include <gtest/gtest.h>

#include "match/flow/input/BoardTouches.h"
#include "match/view/NullBoardView.h"
#include "tests/match/flow/LevelFixture.h"

namespace FlowTesting {
namespace {

using namespace Velmoran::Game::Match;

class LevelTouchesTest : public LevelTest {};

// The swipes of a player reach the real level: a refused one only holds
// the board for the bounce, a good one plays the move.
TEST_F(LevelTouchesTest, SwipesPlayTheLevelAndARefusedOneHoldsItBriefly) {
    Start(OneMatchAway, {{"A", 10}});
    NullBoardView view;
    BoardTouches touches(board(), starter(), view);

    touches.Swipe({0, 0}, Direction::RIGHT);
    EXPECT_TRUE(starter().InputLock());
    Frames(36);  // 0.6 s
    EXPECT_TRUE(starter().InputLock());
    Frames(6);
    EXPECT_FALSE(starter().InputLock());
    EXPECT_EQ(starter().Moves()->Value(), 20);
    EXPECT_EQ(Board(), OneMatchAway);

    touches.Swipe({2, 0}, Direction::UP);
    Settle();
    EXPECT_EQ(starter().Moves()->Value(), 19);
    EXPECT_EQ(Board(), (Grid{"DDBDC",
                             "CDECD",
                             "DEBDE",
                             "EBCEB",
                             "BCDBC"}));
}

}  // namespace
}  // namespace FlowTesting
