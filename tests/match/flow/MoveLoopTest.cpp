/*
 * Plays levels on small boards written as text and checks what a level announces, at what time,
 * and the state it leaves: moves and cascades, win, loss and the offer of moves, sublevels, the
 * start sequence, input locks, impacts and errors in routines. A test calls Start, acts through
 * starter() or a queued key, lets game time run with Settle or a counted number of Frames, then
 * compares journal lines, the board's text and the state controllers. An expectation placed
 * straight after an action, with no frame between, therefore sees the immediate effect. Sublevels
 * and boosters are read by the next Start, so they are set before it.
 */
#include <gmock/gmock.h>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "state/GameState.h"
#include "state/time/TimeController.h"
#include "state/balance/BalanceController.h"
#include "state/defs/level/LevelSettingsInfo.h"
#include "state/level/LevelController.h"
#include "state/links/IAnalytics.h"
#include "state/links/Outlet.h"
#include "tests/match/flow/LevelFixture.h"

namespace FlowTesting {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;
using Velmoran::State::LevelController;

class MoveLoopTest : public LevelTest {
protected:
    // Lifts the A at (2,0) over the D at (2,1), so that row 1 changes from AADEB to AAAEB. It
    // needs OneMatchAway in the lowest five rows, and it runs no frames itself: the caller settles
    // or steps the move.
    void SwapIntoTheLine() { starter().HandleSwap(Cell(2, 0), Cell(2, 1)); }
};

TEST_F(MoveLoopTest, APlainSwapTakesAMoveClearsItsMatchAndCascadesUntilQuiet) {
    Start(OneMatchAway, {{"A", 10}});
    // The board has a move and no standing match, so the start sequence must leave it as written.
    // The times and cells below depend on that.
    EXPECT_EQ(Board(), OneMatchAway);

    SwapIntoTheLine();
    Settle();

    // The swapped item's cell holds the match's powerup; the goal's flights,
    // each of its own length, land after the move has ended.
    EXPECT_THAT(Lines(), ElementsAre("0.000 move taken", "0.000 move starts",
                                     "0.150 powerup cell (2,1) of 3", "0.150 sound Merge",
                                     "0.150 matched A (0,1) 0.000", "0.150 matched A (1,1) 0.015",
                                     "0.150 matched A (2,1) 0.030", "0.450 sound voice",
                                     "0.687 powerup cell (2,4) of 3", "0.687 sound Merge",
                                     "0.687 matched B (1,4) 0.000", "0.687 matched B (2,4) 0.015",
                                     "0.687 matched B (3,4) 0.030", "0.987 sound voice", "1.103 move ends",
                                     "1.484 goal 0 shows 9", "1.502 goal 0 shows 8", "1.768 goal 0 shows 7"));
    // The three columns above the cleared A's drop by one and new items enter at the top. Two of
    // them are B's beside the B at (3,4), which makes the second match; D, B and D then fill its
    // cells and the board is quiet.
    EXPECT_EQ(Board(), (Grid{"DDBDC",
                             "CDECD",
                             "DEBDE",
                             "EBCEB",
                             "BCDBC"}));
    // 20 moves less the one swap: the cascade's second match costs nothing.
    EXPECT_EQ(starter().Moves()->Value(), 19);
    EXPECT_TRUE(starter().IsWaitingForMove());
}

TEST_F(MoveLoopTest, AMoveThatMeetsTheGoalsOnTheLastMoveWins) {
    // Three A's are asked for and the only move clears exactly three, so the goal is met as the
    // moves reach 0. The win has to take precedence over running out.
    Start(OneMatchAway, {{"A", 3}}, 1);

    SwapIntoTheLine();
    Settle();

    EXPECT_THAT(Happenings(), IsSupersetOf({"goal A completed", "level won", "win window from balance 1000 stars 0"}));
    EXPECT_THAT(Happenings(), Not(Contains("add moves window")));
    EXPECT_FALSE(LevelController::Instance()->IsLevelActive());
    // Quitting in a level that is still running counts one rage quit, as the next test shows. A
    // count of 0 here means the finished level was no longer open.
    Engine::Application::Quit();
    EXPECT_EQ(Quenzal::State::TimeController::Instance()->GetRageQuitCountValue(), 0) << "the win is recorded";
}

// The level's save batch closes as the game quits: the rage quit is on disk.
TEST_F(MoveLoopTest, QuittingDuringALevelCountsARageQuitAndWritesIt) {
    Start(OneMatchAway, {{"A", 10}});

    Engine::Application::Quit();

    EXPECT_EQ(Quenzal::State::TimeController::Instance()->GetRageQuitCountValue(), 1);
    // The count above was read from memory. The flush comes before the file is opened, so that the
    // search below looks at what was written.
    Quenzal::State::GameState::Instance()->FlushSaves();
    std::ostringstream save;
    save << std::ifstream(dataDir() / "save.xml").rdbuf();
    EXPECT_NE(save.str().find(R"(rage_quit_count="1")"), std::string::npos) << save.str();
}

// The win with moves left: the finale's powerups are set off and the win
// window follows; a press after the finale's opening skips the rest of it
// and credits the same gold.
class FinaleTest : public MoveLoopTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FinaleTest, APressSkipsTheRestOfTheFinaleWithTheSameReward) {
    const bool press = GetParam();
    Start(OneMatchAway, {{"A", 3}}, 5);
    SwapIntoTheLine();
    // Stepping one frame at a time puts finaleStart within a frame of the win, where Settle would
    // run through the finale as well. The limit of 10 s makes a level that never wins fail at the
    // assertion instead of looping forever.
    for (int frame = 0; frame < 60 * 10 && !starter().LevelWon(); ++frame) Frames(1);
    ASSERT_TRUE(starter().LevelWon());
    const double finaleStart = Now();
    // 40 frames are 0.67 s: past the finale's opening, where a press counts, and well before its
    // unpressed end at 1.5 s.
    Frames(40);
    if (press) Engine::Input::QueueKeyEvent(Engine::Input::KeyCode::S, true);
    for (int frame = 0; frame < 60 * 10 && LevelController::Instance()->IsLevelActive(); ++frame) Frames(1);

    // One of 5 moves was played and 4 are left: 1000 + 4 = 1004, with or without the press. The
    // win on the last move, with none left, shows 1000.
    EXPECT_THAT(Happenings(), Contains("win window from balance 1004 stars 0"));
    const double finaleLength = Now() - finaleStart;
    // Unpressed it ends 1.5 s after the (here instant) powerups went off.
    EXPECT_NEAR(finaleLength, press ? 40.0 / 60 : 1.5, 0.05);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAPress, FinaleTest, ::testing::Bool());

TEST_F(MoveLoopTest, LosingFocusWritesTheLevelsHeldBackSavesAtOnce) {
    Start(OneMatchAway, {{"A", 10}});
    // Without this check the last expectation would also pass for a level that never held its
    // saves back.
    ASSERT_TRUE(Quenzal::State::GameState::Instance()->IsUnsaveMode());

    Engine::Application::SetFocus(false);
    Frames(1);

    EXPECT_FALSE(Quenzal::State::GameState::Instance()->IsUnsaveMode());
}

// The balance each reported gold flow saw.
class GoldFlows final : public Velmoran::State::IAnalytics {
public:
    // The outlet keeps a pointer to this object, so it has to be cleared before the object goes;
    // otherwise later reports would reach a dead one.
    GoldFlows() { Velmoran::State::Outlet<Velmoran::State::IAnalytics>::Set(this); }
    ~GoldFlows() override { Velmoran::State::Outlet<Velmoran::State::IAnalytics>::Set(nullptr); }
    void GoldFlow(int amount, std::string_view source) override {
        // The balance is read at the moment of the report. A flow reported before its spend would
        // show 1000 here instead of 100.
        seen.push_back(std::string(source) + " " + std::to_string(amount) + " balance " +
                       std::to_string(Velmoran::State::BalanceController::Instance()->GetHardCurrency()));
    }

    std::vector<std::string> seen;
};

TEST_F(MoveLoopTest, OutOfMovesTheOfferOfMovesLetsTheLevelGoOnOnceBought) {
    const GoldFlows flows;
    Start(OneMatchAway, {{"A", 10}}, 1);

    SwapIntoTheLine();
    Settle();
    ASSERT_THAT(Happenings(), IsSupersetOf({"level lost", "add moves window"}));
    EXPECT_FALSE(starter().IsWaitingForMove());
    // The level stays active while the offer is open, since bought moves must be able to continue
    // it. Only declining the offer ends it.
    EXPECT_TRUE(LevelController::Instance()->IsLevelActive());

    starter().OnSuccessBuyMoves(5, 900, {});
    Settle();

    EXPECT_THAT(Happenings(), Contains("extra moves 5"));
    EXPECT_EQ(starter().Moves()->Value(), 5);
    // 1000 at the start less the price of 900.
    EXPECT_EQ(Velmoran::State::BalanceController::Instance()->GetHardCurrency(), 100);
    EXPECT_THAT(flows.seen, ElementsAre("moves_buy 900 balance 100")) << "reported after the spend";
    EXPECT_TRUE(starter().IsWaitingForMove());
}

TEST_F(MoveLoopTest, MovesFromAVideoThatRunOutEndTheLevelAgainWithAnotherOffer) {
    // A goal of 50 A's stays out of reach of the four moves played, so the level can only end by
    // running out of moves.
    Start(OneMatchAway, {{"A", 50}}, 1);
    SwapIntoTheLine();
    Settle();

    starter().OnSuccessBuyMoves(3, 0, {});
    Settle();
    for (int move = 0; move < 3; ++move) {
        ASSERT_TRUE(starter().PlayFirstPossibleMove());
        Settle();
    }

    const std::vector<std::string> happened = Happenings();
    // The journal is not restarted in between, so it holds both endings: one after the single
    // first move, one after the three moves added.
    EXPECT_EQ(std::count(happened.begin(), happened.end(), "level lost"), 2);
    EXPECT_EQ(std::count(happened.begin(), happened.end(), "add moves window"), 2);
    EXPECT_EQ(Velmoran::State::BalanceController::Instance()->GetHardCurrency(), 1000) << "a video costs nothing";
}

TEST_F(MoveLoopTest, DecliningTheOfferRecordsTheLossAndOpensTheRestart) {
    Start(OneMatchAway, {{"A", 10}}, 1);
    SwapIntoTheLine();
    Settle();

    starter().ShowRestartLevelWindow({});

    // The name is that of the level controller's current level; the board played is the test's
    // own.
    EXPECT_THAT(Happenings(), Contains("restart window level_001_01"));
    EXPECT_FALSE(LevelController::Instance()->IsLevelActive());
}

TEST_F(MoveLoopTest, ALevelWithoutAMovesCountNeverRunsOut) {
    Start(OneMatchAway, {{"A", 10}}, Velmoran::State::LevelSettingsInfo::UnlimitedMoves);

    SwapIntoTheLine();
    Settle();

    EXPECT_THAT(Happenings(), Not(Contains("few moves left")));
    EXPECT_TRUE(starter().Moves()->IsInfinityMoves());
    EXPECT_TRUE(starter().IsWaitingForMove());
}

TEST_F(MoveLoopTest, MeetingASublevelsGoalsMovesTheBoardOnToTheNextSublevel) {
    // Two 5 by 5 areas, one above the other: rows 0 to 4 come first, rows 5 to 9 second.
    sublevels = {Testing::Sublevel(0, 0, 5, 5), Testing::Sublevel(0, 5, 5, 5)};
    sublevels[0].SubGoals.MatchItems.push_back({"A", 3});
    sublevels[1].SubGoals.MatchItems.push_back({"B", 30});
    Grid board = {"EDCBA",
                  "DCBAE",
                  "CBAED",
                  "BAEDC",
                  "AEDCB"};
    // Text boards list the top row first, so appending puts OneMatchAway in rows 0 to 4. That is
    // the first sublevel, where SwapIntoTheLine expects it.
    board.insert(board.end(), OneMatchAway.begin(), OneMatchAway.end());
    Start(board);

    SwapIntoTheLine();
    Settle();

    // After the move's end every powerup of the finished sublevel fires, the
    // board rests 0.75 s and the view moves on in 1.5 s.
    const std::vector<std::string> lines = Lines();
    // Gives the time, as text, of the first line that ends with `what`: "1.103 move ends" gives
    // "1.103".
    const auto at = [&](const std::string& what) {
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& line) { return line.ends_with(what); });
        return it == lines.end() ? std::string("missing") : it->substr(0, it->find(' '));
    };
    // A line that was not found gives "missing", which stod rejects with an exception. The
    // comparison below thus cannot pass because both lines are absent.
    const double ended = std::stod(at("move ends"));
    EXPECT_EQ(at("sublevel 0 completed"), at("move ends"));
    // 0.75 s of rest and 1.5 s of view movement make 2.25 s.
    EXPECT_NEAR(std::stod(at("sublevel 1 started")), ended + 2.25, 1e-3);
    EXPECT_EQ(starter().GetBoard()->GetField().CurSublevelInd(), 1);
    EXPECT_TRUE(starter().IsWaitingForMove());
}

TEST_F(MoveLoopTest, TheLowMovesWarningComesOnceWhenAMoveLeavesFiveOrFewer) {
    Start(OneMatchAway, {{"A", 50}}, 7);

    std::vector<std::size_t> warnings;
    for (int move = 1; move <= 3; ++move) {
        ASSERT_TRUE(starter().PlayFirstPossibleMove());
        Settle();
        for (const std::string& line : Happenings())
            if (line == "few moves left") warnings.push_back(static_cast<std::size_t>(move));
        // Each round must read only its own move's lines. Without the restart, the warning of move
        // 2 would be found again in round 3.
        journal->Restart();
    }

    // From 7 moves the first leaves 6, the second 5, which warns, and the third 4, which must not
    // warn again.
    EXPECT_THAT(warnings, ElementsAre(2u));
    EXPECT_EQ(starter().Moves()->Value(), 4);
}

// The start sequence waits two frames, then, with start-up boosters chosen,
// half a second before their powerups are placed.
TEST_F(MoveLoopTest, StartUpBoostersArePlacedHalfASecondIntoTheStart) {
    boosters = {Velmoran::State::BoosterName::STARTUP_BOMB, Velmoran::State::BoosterName::STARTUP_ROCKET};
    Start(OneMatchAway);

    // Each booster brings two powerups: two bombs, and a rocket of each orientation.
    EXPECT_THAT(startLines, ElementsAre("level scene starts", "bonus powerups bomb bomb rocket_h rocket_v",
                                        "level started", "sublevel 0 started"));
    EXPECT_NEAR(Since("level scene starts", "bonus powerups"), 2.0 / 60 + 0.5, 1e-3);
}

TEST_F(MoveLoopTest, WithoutStartUpBoostersTheLevelStartsAfterTwoFrames) {
    Start(OneMatchAway);

    EXPECT_THAT(startLines, ElementsAre("level scene starts", "level started", "sublevel 0 started"));
    EXPECT_NEAR(Since("level scene starts", "level started"), 2.0 / 60, 1e-3);
}

TEST_F(MoveLoopTest, ABoardWithoutAMoveGetsABombWhereNoShuffleHelps) {
    // No arrangement of two pairs makes a line: the shuffle's exchanges stay
    // made and a bomb replaces an item.
    Start({"AB",
           "BA"});

    EXPECT_THAT(startLines, ElementsAre("level scene starts", "placed bomb (0,1)", "level started", "sublevel 0 started"));
    // Both rows have had their items exchanged, AB over BA becoming BA over AB, and the bomb then
    // took the place of the B at (0,1).
    EXPECT_EQ(Board(), (Grid{"bA",
                             "AB"}));
}

TEST_F(MoveLoopTest, ABoardThatNoBombAndNoFreshFillCanHelpSaysSoOnce) {
    // A lone item: no pair to swap, no neighbour for a bomb to hit, and no
    // fresh item makes a move.
    Start({"A"});

    EXPECT_THAT(startLines, ElementsAre("level scene starts", "level started", "sublevel 0 started"));
    EXPECT_EQ(ErrorsLogged("No moves available :("), 1u);
}

TEST_F(MoveLoopTest, ASecondLockWhileLockedIsRefusedAndTheFirstStillEnds) {
    Start(OneMatchAway);

    starter().LockInput(0.65f);
    // 30 frames are 0.5 s, so the second call comes while the first lock still has 0.15 s to run.
    // Had it been accepted, the lock would last until 1.15 s.
    Frames(30);
    starter().LockInput(0.65f);

    EXPECT_EQ(ErrorsLogged("LockInput(time) - input already locked"), 1u);
    // 37 frames in all are 0.617 s, still locked; three more make 0.667 s, just past 0.65 s.
    // Neither check falls on the exact frame of release.
    Frames(7);
    EXPECT_TRUE(starter().InputLock());
    Frames(3);
    EXPECT_FALSE(starter().InputLock()) << "released 0.65 s after the first lock";
}

TEST_F(MoveLoopTest, TheBackKeyOpensTheSettingsOnlyWhileTheBoardWaits) {
    Start(OneMatchAway, {{"A", 10}});
    SwapIntoTheLine();
    // No frame has run since the swap, so the move is under way. Checking after Settle also shows
    // that the refused press is not kept for later.
    starter().OnBackBtnClicked();
    Settle();
    EXPECT_THAT(Happenings(), Not(Contains("settings window")));

    starter().OnBackBtnClicked();

    EXPECT_THAT(Happenings(), Contains("settings window"));
    EXPECT_TRUE(starter().InputLock()) << "the open window holds the board";
}

// The settings the back key opened close on its next press.
TEST_F(MoveLoopTest, TheBackKeyOpensTheSettingsAndThenClosesTheWindowOnTop) {
    Start(OneMatchAway, {{"A", 10}});
    // The key goes down and up in separate frames, so that the second call is a new press and not
    // the same key still held.
    const auto pressBack = [this] {
        Engine::Input::QueueKeyEvent(Engine::Input::KeyCode::Escape, true);
        Frames(1);
        Engine::Input::QueueKeyEvent(Engine::Input::KeyCode::Escape, false);
        Frames(1);
    };
    pressBack();
    EXPECT_THAT(Happenings(), Contains("settings window"));
    pressBack();
    EXPECT_THAT(Happenings(), Contains("back key closes the top window"));
    EXPECT_FALSE(starter().InputLock());
}

TEST_F(MoveLoopTest, AnImpactTakesItsItemsAtOnceAndHandsThemOnAfterItsDelay) {
    Start(OneMatchAway, {{"A", 10}});

    // The cell (7,7) lies outside the 5 by 5 board and must be passed over. The routine runs up to
    // its first wait inside this call, which is why the board below already has its gaps.
    starter().StartRoutine(starter().HandleImpactedCells({{0, 1}, {1, 1}, {7, 7}}, false, 0.2f));

    EXPECT_EQ(Board(), (Grid{"CDEBC",
                             "DEBCD",
                             "EBCDE",
                             "..DEB",
                             "BCABC"}));
    Settle();
    EXPECT_THAT(Lines(), IsSupersetOf({"0.200 sound Merge", "0.200 matched A (0,1) 0.000", "0.200 matched A (1,1) 0.015"}));
}

// The second impact takes its items while the first still waits: each hands
// on its own.
TEST_F(MoveLoopTest, ImpactsThatOverlapInTimeEachHandOnTheirOwnItems) {
    Start(OneMatchAway, {{"A", 10}});

    starter().StartRoutine(starter().HandleImpactedCells({{0, 1}, {1, 1}}, false, 0.2f));
    starter().StartRoutine(starter().HandleImpactedCells({{2, 2}}, false, 0.1f));
    Settle();

    EXPECT_THAT(Lines(), IsSupersetOf({"0.100 matched C (2,2) 0.000", "0.200 matched A (0,1) 0.000",
                                       "0.200 matched A (1,1) 0.015"}));
    // If the two impacts shared one list of items, the later one would hand on the C a second time
    // with its own A's.
    EXPECT_THAT(Lines(), Not(Contains("0.200 matched C (2,2) 0.000")));
}

TEST_F(MoveLoopTest, AnErrorInsideAMoveEndsTheLevelAsLostAndLeavesTheBoard) {
    // The text makes the generator throw when the match asks for its powerup, in the middle of the
    // move. 20 is the usual number of moves, given only to reach that last parameter.
    Start(OneMatchAway, {{"A", 10}}, 20, "Can spawn into non-empty cell (2,1)");

    SwapIntoTheLine();
    Settle();

    EXPECT_EQ(ErrorsLogged("The level ends after an error: Can spawn into non-empty cell (2,1)"), 1u);
    EXPECT_FALSE(LevelController::Instance()->IsLevelActive());
}

// The text is taken by value because the routine outlives the call: a reference could dangle by
// the time the wait is over.
Engine::Routine FailAfter(float seconds, std::string text) {
    co_await Engine::WaitForSeconds{seconds};
    throw std::runtime_error(text);
}

// The powerups' chains run on routines they start through the level.
TEST_F(MoveLoopTest, AnErrorInARoutineThePiecesStartEndsTheLevelToo) {
    Start(OneMatchAway, {{"A", 10}});

    // No move is under way, and the error comes 0.5 s after Start has returned. The level
    // therefore has to catch it for the started routine itself.
    static_cast<Velmoran::Game::Match::ILevelImpacts&>(starter()).Start(FailAfter(0.5f, "a chain failed"));
    Settle();

    EXPECT_EQ(ErrorsLogged("The level ends after an error: a chain failed"), 1u);
    EXPECT_FALSE(LevelController::Instance()->IsLevelActive());
}

}  // namespace
}  // namespace FlowTesting
