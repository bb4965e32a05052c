/*
 * Runs a whole level on a 5 x 5 board with one known move and checks when the hint for that move
 * appears and goes away. The tests start the level through the fixture, let frames pass, then ask
 * the hints controller or read the recorded signal lines. Waits are counted in frames, so the
 * checks can sit close to either side of a delay. The last fixture adds a booster button and
 * checks its pulse after the move.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "state/boosters/BoostersController.h"
#include "tests/match/flow/LevelFixture.h"
#include "tests/match/flow/boosters/SilentButtonView.h"

namespace FlowTesting {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmoran::Game::Match::BoosterButton;
using Velmoran::Game::Match::Direction;
using Velmoran::Game::Match::HintsController;
using Velmoran::State::BoosterName;
using Velmoran::State::Common::PositionInfo;
using Positions = std::vector<PositionInfo>;

// The only move: the A at the bottom moves up into the line of A.
const Grid OneMatchAway = {"CDEBC",
                           "DEBCD",
                           "EBCDE",
                           "AADEB",
                           "BCABC"};
// The hint of that move: the two standing A, then the moving one.
const Positions TheHint = {{0, 1}, {1, 1}, {2, 0}};

class HintsTest : public LevelTest {
protected:
    HintsController& hints() { return *starter().Hints(); }
    // Frames of 1/60 s.
    void Idle(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(HintsTest, TheBestMoveIsHintedAfterTheIdleDelayAndEveryInterruptionRestartsTheFullDelay) {
    Start(OneMatchAway);

    // 6.9 s is 414 frames and 0.2 s adds 12, so the two checks fall at 6.9 s and 7.1 s, on either
    // side of the 7 s delay.
    Idle(6.9);
    EXPECT_FALSE(hints().IsHintShowing());
    Idle(0.2);
    EXPECT_EQ(hints().CurHintCells(), TheHint);

    // An open window hides the hint within one frame and sets the countdown back to the full 7 s.
    // The countdown stands still while the window is open: after 10 s of that, another 6.9 s still
    // bring no hint.
    windows->open = true;
    Frames(1);
    EXPECT_FALSE(hints().IsHintShowing());
    EXPECT_FLOAT_EQ(*hints().TimeToShow(), 7.0f);
    Idle(10);
    windows->open = false;
    Idle(6.9);
    EXPECT_FALSE(hints().IsHintShowing());
    Idle(0.2);
    EXPECT_EQ(hints().CurHintCells(), TheHint);

    // An active booster interrupts in the same way, and the wait starts from the full delay once
    // it is put away.
    starter().Boosters()->ActivateBooster(BoosterName::WITCH_HAT);
    Frames(1);
    EXPECT_FALSE(hints().IsHintShowing());
    starter().Boosters()->DeactivateCurrentBooster();
    Idle(6.9);
    EXPECT_FALSE(hints().IsHintShowing());
}

TEST_F(HintsTest, AForcedHintStaysThroughInterruptionsUntilTheNextMoveStarts) {
    hintSettings.HintDelay = 0.0f;  // no automatic hint
    Start(OneMatchAway);

    starter().Hints()->ForceShowHint({2, 0}, Direction::UP, true);
    windows->open = true;
    Idle(1);
    EXPECT_TRUE(hints().IsForcedHint());
    EXPECT_EQ(hints().CurHintCells(), TheHint);
    EXPECT_TRUE(hints().HasFinger());
    windows->open = false;

    // The swap drops the forced hint at once, before another frame runs. The 30 s wait then shows
    // that a delay of 0 keeps automatic hints away after the move too.
    starter().HandleSwap(Cell(2, 0), Cell(2, 1));
    EXPECT_FALSE(hints().IsHintShowing());
    EXPECT_FALSE(hints().IsForcedHint());
    Settle();
    Idle(30);
    EXPECT_FALSE(hints().IsHintShowing());
}

TEST_F(HintsTest, AHintAtAPositionWithoutACellOrMoveLogsItsError) {
    Start(OneMatchAway);

    // (7, 7) lies outside the 5 x 5 board, while (4, 4) is its top right cell, from which a move
    // up would leave the board.
    hints().ForceShowHint({7, 7}, Direction::UP, false);
    hints().ForceShowHint({4, 4}, Direction::UP, false);

    EXPECT_EQ(ErrorsLogged("ShowHint WayCell at PositionInfo (7, 7) not found!"), 1u);
    EXPECT_EQ(ErrorsLogged("ShowHint can't show hint for PositionInfo (4, 4) UP"), 1u);
    EXPECT_FALSE(hints().IsHintShowing());
}

TEST_F(HintsTest, TheArrowsRunDownFromTheSpawnsOnePassATenthOfASecondPushingTheItemsTheyReach) {
    Start(OneMatchAway);
    ASSERT_FALSE(signals->lines.empty()) << "the level's start plays the arrows";

    signals->Restart();
    hints().ForceShowDirections();
    Settle();

    // Every top cell spawns, so each pass is a whole row; the first column
    // shows the cadence.
    std::vector<std::string> firstColumn;
    // An arrow line must be followed directly by the line of its push. substr(6) cuts the time off
    // the push line, such as "0.100 ", so the pair reads as one text.
    for (std::size_t i = 0; i < signals->lines.size(); ++i)
        if (signals->lines[i].find("arrow (0,") != std::string::npos)
            firstColumn.push_back(signals->lines[i] + " then " + signals->lines[i + 1].substr(6));
    EXPECT_THAT(firstColumn, ElementsAre("0.000 arrow (0,4) then push DOWN", "0.100 arrow (0,3) then push DOWN",
                                         "0.200 arrow (0,2) then push DOWN", "0.300 arrow (0,1) then push DOWN",
                                         "0.400 arrow (0,0) then push DOWN"));
}

// A button for the hat, opened; whether it pulses after the level's one
// move, which leaves 3 of the 6 A to collect.
class BoosterHintTest : public HintsTest {
protected:
    bool PulsesAfterTheMove(int moves) {
        Start(OneMatchAway, {{"A", 6}}, moves);
        Velmoran::State::BoostersController::Instance()->TryOpenBooster(BoosterName::WITCH_HAT);
        auto& hat = Engine::GameObject::Create("hat", &starter().Object())->AddComponent<BoosterButton>();
        hat.Configure(BoosterName::WITCH_HAT, view, starter());
        starter().HandleSwap(Cell(2, 0), Cell(2, 1));
        Settle();
        return hat.IsHinting();
    }
    SilentButtonView view;
};

// One of the 4 moves is spent before the check, so 3 remain for the 3 A still wanted. Starting
// with 5 leaves 4, and that one spare move is enough to stop the pulse.
TEST_F(BoosterHintTest, WithThreeMovesAndThreePiecesLeftTheButtonPulses) { EXPECT_TRUE(PulsesAfterTheMove(4)); }

TEST_F(BoosterHintTest, WithFourMovesLeftItDoesNot) { EXPECT_FALSE(PulsesAfterTheMove(5)); }

}  // namespace
}  // namespace FlowTesting
