/*
 * Checks how moves are ranked and which one becomes the hint. Compare is tried on moves built by
 * hand, and Choose on small boards filled from letters. Choose prefers a match, falls back to a
 * powerup when there is none, and returns nothing when the board offers neither. Random draws come
 * from a seeded stream, so each case can be repeated.
 */
#include "match/flow/hints/HintChoice.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/match/TestBoard.h"

namespace {

using Testing::Grid;
using Testing::TestBoard;
using Velmoran::Game::Match::Direction;
using Velmoran::Game::Match::HintChoice;
using Velmoran::Game::Match::HintTarget;
using Velmoran::Game::Match::PossibleMatchData;
using Velmoran::Game::Match::PowerupKind;

// Sets just the powerup and the matched cells, laid along row 0; the ranking cases differ in
// nothing else.
PossibleMatchData Move(PowerupKind kind, int cells) {
    PossibleMatchData move;
    move.Powerup = kind;
    for (int i = 0; i < cells; ++i) move.Match.Add({i, 0});
    return move;
}

// A rocket from 4 cells beats a bat from 5, so size counts only between equal powerups, as with 4
// against 3 under INVALID. Each pair is also compared the other way round, since the sign must
// flip.
TEST(HintChoice, ThePowerupAMoveCreatesRanksBeforeTheSizeOfItsMatch) {
    struct Case {
        PossibleMatchData better, worse;
    };
    const Case cases[] = {
        {Move(PowerupKind::ROCKET_H, 4), Move(PowerupKind::BAT, 5)},
        {Move(PowerupKind::LAMP, 5), Move(PowerupKind::BOMB, 6)},
        {Move(PowerupKind::BAT, 4), Move(PowerupKind::INVALID, 3)},
        {Move(PowerupKind::INVALID, 4), Move(PowerupKind::INVALID, 3)},
    };
    for (const Case& c : cases) {
        EXPECT_GT(HintChoice::Compare(c.better, c.worse), 0);
        EXPECT_LT(HintChoice::Compare(c.worse, c.better), 0);
    }
    EXPECT_EQ(HintChoice::Compare(Move(PowerupKind::BOMB, 5), Move(PowerupKind::BOMB, 5)), 0);
}

// The board takes both its shape and its items from the same grid.
std::optional<HintTarget> ChooseOn(const Grid& grid, unsigned seed = 1) {
    TestBoard test({.shape = grid, .noSpawns = true});
    test.Place(grid);
    Engine::RandomStream random(seed);
    HintChoice choice;
    return choice.Choose(test.board(), random);
}

// The C at (3, 1) trades places with the E on its left, which fills columns 0 to 2 of row 1 with
// C.
TEST(HintChoice, TheOnlyMoveIsHintedAtItsMovingCell) {
    // The C at the bottom right moves up into the line of C.
    EXPECT_EQ(ChooseOn({"ABDE",
                        "CCEC",
                        "DEBA"}),
              (HintTarget{{3, 1}, Direction::LEFT}));
}

TEST(HintChoice, EqualMovesAreDrawnAtRandom) {
    // Two moves of three, the A and the C each moving up: each seed picks
    // one, and both come up.
    const Grid board = {"AABDCC",
                        "DEACED"};
    std::set<std::pair<int, int>> picked;
    // The A moves up from (2, 0) and the C from (3, 0), each completing three, so neither outranks
    // the other. Over 20 seeds both positions must turn up in the set.
    for (unsigned seed = 1; seed <= 20; ++seed)
        if (auto target = ChooseOn(board, seed)) picked.insert({target->Pos.Col, target->Pos.Row});
    EXPECT_GE(picked.size(), 2u);
}

// None of these boards has a swap that makes a line. The b at (1, 1) is aimed down at the h below
// it, the lone l at (2, 1) up at an ordinary item, and a board of plain items gives no hint.
TEST(HintChoice, WithoutAMatchAPowerupIsHinted) {
    struct Case {
        const char* what;
        Grid board;
        std::optional<HintTarget> hint;
    };
    const Case cases[] = {
        {"two neighbouring powerups swap together",
         {"ABA",
          "CbC",
          "DhD"},
         HintTarget{{1, 1}, Direction::DOWN}},
        {"a lone lamp leans to the first swap that sets it off",
         {"ABA",
          "CDl",
          "ABA"},
         HintTarget{{2, 1}, Direction::UP}},
        {"nothing to hint",
         {"ABA",
          "CDC",
          "ABA"},
         std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseOn(c.board), c.hint) << c.what;
}

}  // namespace
