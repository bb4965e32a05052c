/*
 * Runs the three ways powerups are put on a board outside a match: bonus powerups at the start,
 * final powerups paid for with the moves left, and win streak powerups paid for by a full dial.
 * Each test starts a placement routine on the level's host, advances game time in millisecond
 * frames, then counts powerup letters in the board text and reads the moves counter. Only final
 * powerups take moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "match/model/MovesCounter.h"
#include "match/pieces/powerups/PowerupPlacements.h"
#include "tests/match/pieces/WinStreakStandIn.h"
#include "tests/match/pieces/powerups/PowerupsLevel.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;

class PowerupPlacementsTest : public PowerupFlowTest {};

// Three cells qualify: the others hold items locked under ice.
const Grid ThreeFree = {"A  AI B",
                        "AI C  AI"};

std::function<void(int)> TakeFrom(MovesCounter& moves) {
    // The counter is captured by reference, so it must outlive the routine that holds this
    // callback.
    return [&moves](int count) { moves.Dec(count, false); };
}

int CountOf(const Grid& text, char item) {
    int count = 0;
    for (const std::string& row : text) count += static_cast<int>(std::ranges::count(row, item));
    return count;
}

TEST_F(PowerupPlacementsTest, BonusPowerupsArePlacedHalfASecondApartAndTooManyAreDroppedWithAnError) {
    PowerupsLevel l(ThreeFree);
    MovesCounter moves(10);
    IPowerupView view;
    PowerupPlacements placements(l.generator(), l.model(), moves, l.winStreak(), l.level().Host(), view);
    const Engine::RoutineHandle routine = l.Start(placements.PlaceBonusPowerups(
        {PowerupKind::BOMB, PowerupKind::BOMB, PowerupKind::BOMB, PowerupKind::LAMP}));
    EXPECT_EQ(ErrorsLogged("Can't place 4 startup powerups - only 3 avaliable cells found."), 1u);
    // No frame has run since Start, so the first bomb is placed before the routine waits at all.
    // The others follow at 0.5 s and 1 s.
    EXPECT_EQ(CountOf(l.Text(), 'b'), 1);
    RunFor(0.5);
    EXPECT_EQ(CountOf(l.Text(), 'b'), 2);
    RunFor(0.5);
    EXPECT_EQ(CountOf(l.Text(), 'b'), 3);
    RunUntilIdle();
    EXPECT_FALSE(routine.IsRunning());
    // Four kinds were asked for and three cells qualify, so the last kind in the list, the lamp,
    // is the one dropped. The items under ice stay as they were.
    EXPECT_EQ(l.Text(), Normalized({"b  AI b",
                                    "AI b  AI"}));
    EXPECT_EQ(moves.Value(), 10);
}

// Final powerups leave the counter one by one after a second, at most
// 0.25 s apart and all within 5 s; the counter always ends at 0.
TEST_F(PowerupPlacementsTest, FinalPowerupsTakeEveryMoveLeftOffTheCounter) {
    const Grid open = {"A B C D E A", "B C D E A B", "C D E A B C", "D E A B C D", "E A B C D E", "A B C D E A"};
    struct Case {
        const char* name;
        Grid grid;
        int movesLeft;
        int placed;
    };
    // When cells run short, the powerups placed must share all the moves: 3 powerups take 5 moves
    // between them. With no cell, nothing is placed, yet the 4 moves must still go.
    const Case cases[] = {
        {"one per move", open, 30, 30},
        {"fewer cells than moves", ThreeFree, 5, 3},
        {"no cell at all", {"AI BI"}, 4, 0},
        {"no move left", open, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerupsLevel l(c.grid);
        MovesCounter moves(c.movesLeft);
        IPowerupView view;
        PowerupPlacements placements(l.generator(), l.model(), moves, l.winStreak(), l.level().Host(), view);
        // The map is worked out from the counter before the routine starts, since the routine
        // itself brings the counter down.
        const PowerupMap map = l.generator().CalcFinalPowerups(moves.Value());
        EXPECT_EQ(static_cast<int>(map.size()), c.placed);
        l.Start(placements.PlaceFinalPowerups(map, TakeFrom(moves)));
        // One millisecond short of the initial second, no move may have been taken yet.
        RunFor(0.999);
        EXPECT_EQ(moves.Value(), c.movesLeft);
        RunUntilIdle();
        EXPECT_EQ(moves.Value(), 0);
        const Grid text = l.Text();
        EXPECT_EQ(CountOf(text, 'b') + CountOf(text, 'h') + CountOf(text, 'v'), c.placed);
    }
}

TEST_F(PowerupPlacementsTest, ThirtyFinalPowerupsFollowEachOtherASixthOfASecondApart) {
    PowerupsLevel l({"A B C D E A", "B C D E A B", "C D E A B C", "D E A B C D", "E A B C D E", "A B C D E A"});
    MovesCounter moves(30);
    IPowerupView view;
    PowerupPlacements placements(l.generator(), l.model(), moves, l.winStreak(), l.level().Host(), view);
    l.Start(placements.PlaceFinalPowerups(l.generator().CalcFinalPowerups(30), TakeFrom(moves)));
    // Thirty powerups within 5 s are 5 / 30 = 1/6 s apart, under the 0.25 s limit. The eleventh
    // leaves at 1 + 10/6 s, so 30 - 11 = 19 moves remain. The extra 0.01 s keeps the check just
    // past that moment despite rounding to whole frames.
    RunFor(1.0 + 10.0 / 6 + 0.01);  // the eleventh has just left
    EXPECT_EQ(moves.Value(), 19);
    RunFor(29.0 / 6 - 10.0 / 6);    // the last has just left
    EXPECT_EQ(moves.Value(), 0);
}

// A full dial empties at once; its powerups leave it 0.25 s apart and land
// after their half-second flights. No move is taken.
TEST_F(PowerupPlacementsTest, AFullDialPaysItsPowerupsFromTheDialAndEmpties) {
    PowerupsLevel l(ThreeFree);
    WinStreakStandIn& streak = l.winStreak();
    streak.Active = true;
    streak.Tier = 1;
    // Tier 1 is the first entry and needs 3 degrees, so a progress of 3 is a full dial. The three
    // spellings all name a bomb.
    streak.Tiers = {{3, {"BOMB", "bomb", "Bomb"}}};
    streak.Progress = 3;
    l.dial().PostStart();
    MovesCounter moves(7);
    IPowerupView view;
    PowerupPlacements placements(l.generator(), l.model(), moves, l.winStreak(), l.level().Host(), view);
    ASSERT_TRUE(placements.HasWinStreakPowerups());
    l.Start(placements.PlaceWinStreakPowerups());
    EXPECT_EQ(streak.Progress, 0);
    // The bombs leave at 0, 0.25 and 0.5 s and land at 0.5, 0.75 and 1 s, so just one is on the
    // board now.
    RunFor(0.5);
    EXPECT_EQ(CountOf(l.Text(), 'b'), 1);
    RunUntilIdle();
    EXPECT_EQ(l.Text(), Normalized({"b  AI b",
                                    "AI b  AI"}));
    EXPECT_EQ(moves.Value(), 7);
    EXPECT_FALSE(placements.HasWinStreakPowerups());
}

}  // namespace
}  // namespace Testing
