/*
 * Feeds gestures straight into BoardTouches on small boards and compares what it starts and what
 * it shows. Started moves and visible effects go to two separate recorders as text, so a test
 * compares whole lists and an extra call fails it just as a lacking one does. The recorders do not
 * carry out the moves, so the board keeps its items where they were. Locks and armed boosters are
 * flags the tests set on the moves recorder. Grids are written top row first, while positions
 * count rows from the bottom.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/flow/input/BoardTouches.h"
#include "tests/match/flow/input/TouchRecorders.h"
#include "tests/match/model/FakeBlockers.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::Grid;
using Testing::TestBoard;
using Velmoran::State::Common::PositionInfo;
using Calls = std::vector<std::string>;

// A board with its touch handlers; `refusing` cells hold blockers that let
// no item in.
struct Touched {
    // Members are built in the order they are declared, so the board exists before the recorders
    // and the touches that refer to it. The blockers arrive last, after BoardTouches is built, so
    // it has to ask the board about them at the time of a gesture.
    Touched(const Grid& shape, std::vector<PositionInfo> refusing = {})
        : test({.shape = shape, .noSpawns = true}), moves(test), feedback(test) {
        auto blockers = std::make_unique<Testing::FakeBlockers>();
        blockers->refusing = std::move(refusing);
        test.board().SetBlockers(std::move(blockers));
    }
    // (-1, -1) stands for no selection, so a failed comparison prints a position.
    PositionInfo Selected() const { return touches.SelectedPos().value_or(PositionInfo{-1, -1}); }

    TestBoard test;
    Testing::RecordingMoves moves;
    Testing::RecordingFeedback feedback;
    BoardTouches touches{test.board(), moves, feedback};
};

class BoardTouchesTest : public Testing::EngineTest {};

// Pressing shows the frame and the selected look at once; only a plain tap
// makes the cell the selected one. Cells that refuse items only let their
// blockers react.
TEST_F(BoardTouchesTest, APressSelectsTheItemAndATapSelectsTheCell) {
    Touched level({"AB",
                   "Cb"},
                  {{1, 1}});
    level.touches.StartTouch({0, 0});
    EXPECT_EQ(level.feedback.calls, (Calls{"frame (0, 0)", "selected C(0, 0)"}));
    EXPECT_EQ(level.touches.SelectedCell(), -1);

    level.touches.Tap({0, 0});
    EXPECT_EQ(level.Selected(), (PositionInfo{0, 0}));
    level.touches.Tap({0, 0});  // the selected cell again: nothing more
    // From here the selected cell and the selected item part: the press moves the frame and the
    // look to b at (1, 0), but without a tap the selected cell stays (0, 0). The press on the
    // refusing cell (1, 1) records nothing and its tap just "miss tap"; (5, 5) is off the board
    // and records nothing at all.
    level.touches.StartTouch({1, 0});
    level.touches.StartTouch({1, 1});
    level.touches.Tap({1, 1});
    level.touches.StartTouch({5, 5});
    level.touches.Tap({5, 5});
    EXPECT_EQ(level.feedback.calls, (Calls{"frame (0, 0)", "selected C(0, 0)", "tap fx (0, 0)", "frame (0, 0)",
                                           "frame (1, 0)", "plain C(0, 0)", "selected b(1, 0)", "miss tap (1, 1)"}));
    EXPECT_EQ(level.Selected(), (PositionInfo{0, 0}));
    EXPECT_EQ(level.touches.SelectedItem(), level.test.board().ItemHandleAt({1, 0}));

    level.touches.ClearSelection();  // a move starts
    EXPECT_EQ(level.touches.SelectedCell(), -1);
    EXPECT_EQ(level.feedback.calls.back(), "frame off");
    EXPECT_TRUE(level.moves.calls.empty());
}

// What a swipe starts depends on the two cells; the board itself never
// changes here, the move does that.
TEST_F(BoardTouchesTest, ASwipeStartsASwapAPowerupOrTheMissSwap) {
    // `moves` and `feedback` are the complete expected lists, in order. An empty `moves` means
    // that the swipe started nothing and did not lock the input either.
    struct Case {
        const char* name;
        Grid board;
        std::vector<PositionInfo> refusing;
        PositionInfo from;
        Direction dir;
        Calls moves;
        Calls feedback;
    };
    // In the mismatch case the items slide for 0.15 s, start back at 0.65 s and are home at 0.65 +
    // 0.15 = 0.80 s; the lock lasts until the way back starts. A refused item is pushed 150 along
    // the swipe, so left gives (-150, 0) and up (0, 150). A free powerup on either side needs no
    // match, and one pushed at a hole skips the "no match" call. A blocked or missing start cell
    // leaves just "frame off".
    const Case cases[] = {
        {"a swap that matches", {"BAA", "ACC"}, {}, {0, 0}, Direction::UP,
         {"swap (0, 0) (0, 1)"}, {"frame off", "swap fx (0, 0) UP", "selected A(0, 0)"}},
        {"a swap that does not match", {"AB", "CD"}, {}, {0, 0}, Direction::RIGHT,
         {"lock 0.65 s"},
         {"frame off", "swap fx (0, 0) RIGHT",
          "miss swap C(0, 0) to (1, 0) and D(1, 0) to (0, 0), slides 0.15 s, back at 0.65 s, done at 0.80 s"}},
        {"into a hole", {"A#B"}, {}, {0, 0}, Direction::RIGHT,
         {}, {"frame off", "no match A(0, 0)", "push A(0, 0) by (150, 0) after 0 s"}},
        {"off the board", {"AB"}, {}, {0, 0}, Direction::LEFT,
         {}, {"frame off", "no match A(0, 0)", "push A(0, 0) by (-150, 0) after 0 s"}},
        {"onto an empty cell", {"A."}, {}, {0, 0}, Direction::RIGHT,
         {}, {"frame off", "no match A(0, 0)", "push A(0, 0) by (150, 0) after 0 s"}},
        {"a match the blocked neighbour forbids", {"BAA", "ACC"}, {{0, 1}}, {0, 0}, Direction::UP,
         {}, {"frame off", "no match A(0, 0)", "push A(0, 0) by (0, 150) after 0 s"}},
        {"from a blocked cell", {"AB"}, {{0, 0}}, {0, 0}, Direction::RIGHT, {}, {"frame off"}},
        {"from a hole", {"#A"}, {}, {0, 0}, Direction::RIGHT, {}, {"frame off"}},
        {"an item onto a free powerup, no match", {"Ab"}, {}, {0, 0}, Direction::RIGHT,
         {"powerup swap (0, 0) (1, 0)"}, {"frame off", "swap fx (0, 0) RIGHT"}},
        {"a powerup onto an item", {"hA"}, {}, {0, 0}, Direction::RIGHT,
         {"powerup swap (0, 0) (1, 0)"}, {"frame off", "swap fx (0, 0) RIGHT"}},
        {"two powerups", {"hv"}, {}, {1, 0}, Direction::LEFT,
         {"powerup swap (1, 0) (0, 0)"}, {"frame off", "swap fx (1, 0) LEFT"}},
        {"a blocked powerup", {"bA"}, {{0, 0}}, {1, 0}, Direction::LEFT,
         {}, {"frame off", "no match A(1, 0)", "push A(1, 0) by (-150, 0) after 0 s"}},
        {"a powerup into a hole", {"b#"}, {}, {0, 0}, Direction::RIGHT,
         {}, {"frame off", "push b(0, 0) by (150, 0) after 0 s"}},
        {"a lamp onto an empty cell", {"l."}, {}, {0, 0}, Direction::RIGHT,
         {}, {"frame off", "push l(0, 0) by (150, 0) after 0 s"}},
    };
    // A new board and new recorders for each case keep calls and selections from leaking into the
    // next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Touched level(c.board, c.refusing);
        level.touches.Swipe(c.from, c.dir);
        EXPECT_EQ(level.moves.calls, c.moves);
        EXPECT_EQ(level.feedback.calls, c.feedback);
        EXPECT_EQ(level.test.Text(), c.board);
    }
}

// A swipe clears the selection the taps made, and the selected look.
TEST_F(BoardTouchesTest, ASwipeClearsTheSelection) {
    Touched level({"AB", "CD"});
    level.touches.StartTouch({0, 1});
    level.touches.Tap({0, 1});
    level.touches.Swipe({1, 1}, Direction::DOWN);
    EXPECT_EQ(level.touches.SelectedCell(), -1);
    // The press and the tap recorded two calls each, at indexes 0 to 3, so the swipe's own calls
    // begin at 4.
    EXPECT_EQ(level.feedback.calls[4], "plain A(0, 1)");
    EXPECT_EQ(level.feedback.calls[5], "frame off");
}

TEST_F(BoardTouchesTest, ADoubleTapFiresOnlyAFreePowerup) {
    Touched level({"bAv"}, {{2, 0}});
    // In turn: a free powerup, a plain item, a powerup under a blocker, and a position past the
    // right edge. Just the first may fire.
    for (PositionInfo pos : {PositionInfo{0, 0}, PositionInfo{1, 0}, PositionInfo{2, 0}, PositionInfo{3, 0}})
        level.touches.DoubleTap(pos);
    EXPECT_EQ(level.moves.calls, (Calls{"powerup tap (0, 0)"}));
}

// While input is locked nothing but a tap reaches the board.
TEST_F(BoardTouchesTest, LockedInputTakesNoGesture) {
    Touched level({"BAA", "bCC"});
    level.moves.locked = true;
    // Without the lock both gestures would start something: the swipe moves B onto the powerup
    // below it, and the double tap hits that powerup.
    level.touches.StartTouch({0, 1});
    level.touches.Swipe({0, 1}, Direction::DOWN);
    level.touches.DoubleTap({0, 0});
    EXPECT_TRUE(level.moves.calls.empty());
    EXPECT_TRUE(level.feedback.calls.empty());
}

// An armed booster takes the next tap on a cell, and only that.
TEST_F(BoardTouchesTest, AnArmedBoosterTakesTheTappedCell) {
    Touched level({"BAA", "bCC"});
    // This press comes before the booster is armed, so A at (1, 1) already has the selected look,
    // which has to be taken back by the end.
    level.touches.StartTouch({1, 1});
    level.moves.boosterArmed = true;
    level.touches.StartTouch({2, 1});
    level.touches.Swipe({0, 1}, Direction::DOWN);
    level.touches.DoubleTap({0, 0});
    // A tap off the board does not use up the booster; it is still armed for the tap on (2, 0).
    level.touches.Tap({7, 7});
    EXPECT_TRUE(level.moves.calls.empty());
    level.touches.Tap({2, 0});
    EXPECT_EQ(level.moves.calls, (Calls{"booster (2, 0)"}));
    EXPECT_EQ(level.feedback.calls, (Calls{"frame (1, 1)", "selected A(1, 1)", "plain A(1, 1)"}));
    EXPECT_FALSE(level.moves.boosterArmed);
}

}  // namespace
