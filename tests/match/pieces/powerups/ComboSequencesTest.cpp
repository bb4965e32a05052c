#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "match/pieces/powerups/Powerups.h"
#include "platform/Time.h"
#include "tests/match/pieces/powerups/PowerupsLevel.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

class ComboSequencesTest : public PowerupFlowTest {};

// A 7 x 5 board with the swipe's start (the combined cell) at (2, 2) and its
// destination (the tapped cell) at (3, 2).
Grid SwipeBoard(const std::string& combined, const std::string& tapped) {
    return {"A B C D E A B",
            "B C D E A B C",
            "C D " + combined + " " + tapped + " E C D",
            "D E A B C D E",
            "E A B C D E A"};
}

std::vector<PowerupKind> Kinds(const PowerupJournal& journal) {
    std::vector<PowerupKind> kinds;
    for (const auto& a : journal.Activations) kinds.push_back(a.Kind);
    return kinds;
}

// Rockets and bombs blow up one region at the destination after the
// combining glide and the explosion, in either order of the pair.
TEST_F(ComboSequencesTest, RocketsAndBombsBlowUpTheirComboRegionInEitherOrder) {
    const Grid cross = {"A B C . E A B",
                        "B C D . A B C",
                        ". . . . . . .",
                        "D E A . C D E",
                        "E A B . D E A"};
    const Grid threeByThree = {"A B . . . A B",
                               ". . . . . . .",
                               ". . . . . . .",
                               ". . . . . . .",
                               "E A . . . E A"};
    const Grid bombs = {"A . . . . . B",
                        ". . . . . . .",
                        ". . . . . . .",
                        ". . . . . . .",
                        "E . . . . . A"};
    struct Case {
        std::string combined, tapped;
        PowerupsComboKind combo;
        Grid after;
    };
    const Case cases[] = {
        {"v", "h", PowerupsComboKind::ROCKET_ROCKET, cross}, {"h", "h", PowerupsComboKind::ROCKET_ROCKET, cross},
        {"v", "b", PowerupsComboKind::BOMB_ROCKET, threeByThree}, {"b", "h", PowerupsComboKind::BOMB_ROCKET, threeByThree},
        {"b", "b", PowerupsComboKind::BOMB_BOMB, bombs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combined + " onto " + c.tapped);
        PowerupJournal journal;
        PowerupsLevel l(SwipeBoard(c.combined, c.tapped));
        const double start = Engine::Time::TimeSinceStart();
        l.Start(l.powerups().ActivateComboBySwap(l.Cell(2, 2), l.Cell(3, 2)));
        RunUntilIdle();
        EXPECT_EQ(l.Text(), Normalized(c.after));
        ASSERT_EQ(journal.Combos.size(), 1u);
        EXPECT_EQ(journal.Combos[0].Kind, c.combo);
        EXPECT_EQ(journal.Combos[0].Pos, PositionInfo(3, 2));
        EXPECT_FLOAT_EQ(journal.Combos[0].Delay, 0.3f);
        ASSERT_EQ(journal.Activations.size(), 2u);
        EXPECT_EQ(journal.Activations[0].Pos, PositionInfo(3, 2));
        EXPECT_EQ(journal.Activations[1].Pos, PositionInfo(2, 2));
        EXPECT_FLOAT_EQ(journal.Activations[1].Delay, 0.5f);
        ASSERT_EQ(l.level().Impacts.size(), 1u);
        EXPECT_NEAR(l.level().Impacts[0].At - start, 0.3, Frame);
        EXPECT_FLOAT_EQ(l.level().Impacts[0].Delay, 0.5f);
    }
}

// A powerup three columns and a row from the centre of two bombs goes off
// 0.52 s after their glide ends.
TEST_F(ComboSequencesTest, APowerupInTheBombsRegionGoesOffByItsDistanceFromTheCentre) {
    PowerupJournal journal;
    Grid grid = SwipeBoard("b", "b");
    grid[1] = "B C D E A B h";
    PowerupsLevel l(grid);
    const double start = Engine::Time::TimeSinceStart();
    l.Start(l.powerups().ActivateComboBySwap(l.Cell(2, 2), l.Cell(3, 2)));
    RunUntilIdle();
    ASSERT_EQ(Kinds(journal), (std::vector{PowerupKind::BOMB, PowerupKind::BOMB, PowerupKind::ROCKET_H}));
    EXPECT_NEAR(journal.Activations[2].At - start, 0.3 + 0.52, Frame);
}

// Two bats become three: two fly when the glide ends, the third 0.3 s later
// from the combined cell, each to a target of its own.
TEST_F(ComboSequencesTest, TwoBatsBecomeThreeWithTargetsOfTheirOwn) {
    PowerupJournal journal;
    PowerupsLevel l({"A B C D E",
                     "C D E A B",
                     "E t t C D",
                     "B C D E A",
                     "D E A B C"});
    const double start = Engine::Time::TimeSinceStart();
    l.Start(l.powerups().ActivateComboBySwap(l.Cell(1, 2), l.Cell(2, 2)));
    RunUntilIdle();
    ASSERT_EQ(Kinds(journal), (std::vector(3, PowerupKind::BAT)));
    EXPECT_NEAR(journal.Activations[0].At - start, 0.3, Frame);
    EXPECT_NEAR(journal.Activations[1].At - start, 0.3, Frame);
    EXPECT_NEAR(journal.Activations[2].At - start, 0.6, Frame);
    std::set<std::pair<int, int>> targets;
    for (const auto& impact : l.level().Impacts)
        if (impact.Delay > 0) targets.insert({impact.Region.at(0).Col, impact.Region.at(0).Row});
    EXPECT_EQ(targets.size(), 3u);
}

// The bat carries the bomb to its target, the goal's ice, and lets it go a
// quarter second before landing; the bomb then blows up around the target,
// where the ice has taken the bat's hit. Either may be the one swiped.
TEST_F(ComboSequencesTest, ABatCarriesItsPartnerToItsTargetInEitherOrder) {
    for (const auto& [combined, tapped] : {std::pair{"b", "t"}, {"t", "b"}}) {
        SCOPED_TRACE(std::string(combined) + " onto " + tapped);
        PowerupJournal journal;
        PowerupsLevel l({"A B C D E A B",
                         "B C D E A B C",
                         std::string(combined) + " " + tapped + " E A B C D",
                         "D E A B C AI E",
                         "E A B C D E A"},
                        {"cell_ice"});
        const double start = Engine::Time::TimeSinceStart();
        l.Start(l.powerups().ActivateComboBySwap(l.Cell(0, 2), l.Cell(1, 2)));
        RunUntilIdle();
        EXPECT_EQ(l.Text(), Normalized({"A B C D E A B",
                                        "B . D E . . .",
                                        ". . . . . . .",
                                        "D . A . . A .",
                                        "E A B . . . ."}));
        ASSERT_EQ(Kinds(journal), (std::vector{PowerupKind::BAT, PowerupKind::BOMB}));
        EXPECT_EQ(journal.Activations[1].Pos, PositionInfo(5, 1));
        EXPECT_NEAR(journal.Activations[1].At - start, 0.3 + 0.75 - 0.25, Frame);
    }
}

TEST_F(ComboSequencesTest, APartnerCarriedToAPositionWithoutCellNeverGoesOff) {
    PowerupJournal journal;
    PowerupsLevel l({"A B C #",
                     "b t D E",
                     "C D E A"});
    const std::vector<PositionInfo> hole = {{3, 2}};
    l.powerups().ApplyForcedBatTargets(hole);
    l.Start(l.powerups().ActivateComboBySwap(l.Cell(0, 1), l.Cell(1, 1)));
    RunUntilIdle();
    EXPECT_EQ(l.Text(), Normalized({"A . C #",
                                    ". . . E",
                                    "C . E A"}));
    EXPECT_EQ(Kinds(journal), (std::vector{PowerupKind::BAT}));
}

// A lamp with a bomb turns every item of the most frequent colour into a
// bomb one second after the glide: each plain item is credited as matched
// and its bomb leaves the cell at once to go off later. Items carrying a
// blocker get no bomb and take the lamp's hit instead.
TEST_F(ComboSequencesTest, ALampTurnsItsColourIntoItsPartnersKindExceptUnderBlockers) {
    for (const auto& [combined, tapped] : {std::pair{"l", "b"}, {"b", "l"}}) {
        SCOPED_TRACE(std::string(combined) + " onto " + tapped);
        PowerupJournal journal;
        PowerupsLevel l({"A  B  Au C  A",
                         "C  " + std::string(combined) + "  " + tapped + "  B  D",
                         "A  D  C  Au A"});
        l.Start(l.powerups().ActivateComboBySwap(l.Cell(1, 1), l.Cell(2, 1)));
        RunFor(0.3 + 1.0 + 0.001);
        EXPECT_EQ(l.Text(), Normalized({".  B  .  C  .",
                                        "C  .  .  B  D",
                                        ".  D  C  .  ."}));
        EXPECT_EQ(l.level().Credited.size(), 4u);
        EXPECT_EQ(journal.Matched.size(), 4u);
        RunUntilIdle();
        EXPECT_EQ(Kinds(journal), (std::vector{PowerupKind::LAMP, PowerupKind::BOMB, PowerupKind::BOMB,
                                               PowerupKind::BOMB, PowerupKind::BOMB}));
        EXPECT_FLOAT_EQ(journal.Activations[0].Delay, 1.0f);
        const auto& blocked = l.level().Impacts.at(0);
        EXPECT_EQ(blocked.Region, (std::vector<PositionInfo>{{2, 2}, {3, 0}}));
        EXPECT_FLOAT_EQ(blocked.Delay, 1.5f);
    }
}

TEST_F(ComboSequencesTest, ALampWithARocketMakesRocketsOfBothDirections) {
    PowerupJournal journal;
    PowerupsLevel l({"A B A C A A",
                     "C l h B D A",
                     "A D A C A A"});
    l.Start(l.powerups().ActivateComboBySwap(l.Cell(2, 1), l.Cell(1, 1)));
    RunUntilIdle();
    std::vector<PowerupKind> kinds = Kinds(journal);
    EXPECT_EQ(kinds.front(), PowerupKind::LAMP);
    kinds.erase(kinds.begin());
    EXPECT_EQ(kinds.size(), 9u);
    EXPECT_TRUE(std::ranges::all_of(kinds, [](PowerupKind k) {
        return k == PowerupKind::ROCKET_H || k == PowerupKind::ROCKET_V;
    }));
    EXPECT_NE(std::ranges::count(kinds, PowerupKind::ROCKET_H), 0);
    EXPECT_NE(std::ranges::count(kinds, PowerupKind::ROCKET_V), 0);
}

// Two lamps hit every cell as a match once the lamp's rays land, chaining
// the powerups there at once.
TEST_F(ComboSequencesTest, TwoLampsHitEveryCellAndChainItsPowerupsAtOnce) {
    PowerupJournal journal;
    PowerupsLevel l({"A B C D",
                     "l l D v",
                     "C .I A B"});
    const double start = Engine::Time::TimeSinceStart();
    l.Start(l.powerups().ActivateComboBySwap(l.Cell(0, 1), l.Cell(1, 1)));
    RunUntilIdle();
    EXPECT_EQ(l.Text(), Normalized({". . . .",
                                    ". . . .",
                                    ". . . ."}));
    ASSERT_EQ(Kinds(journal), (std::vector{PowerupKind::LAMP, PowerupKind::LAMP, PowerupKind::ROCKET_V}));
    EXPECT_FLOAT_EQ(journal.Activations[0].Delay, 1.0f);
    EXPECT_NEAR(journal.Activations[2].At - start, 0.3 + 1.5, Frame);
    const auto& all = l.level().Impacts.at(1);  // after the rocket's, which chained first
    EXPECT_EQ(all.Region.size(), 12u);
    EXPECT_TRUE(all.Matched);
    EXPECT_FLOAT_EQ(all.Delay, 0.0f);
}

TEST_F(ComboSequencesTest, AComboOfACellWithoutPowerupIsAnErrorThatTakesNothingOff) {
    PowerupsLevel l({"b A C"});
    l.Start(l.powerups().ActivateComboBySwap(l.Cell(0, 0), l.Cell(1, 0)));
    RunUntilIdle();
    EXPECT_EQ(l.Text(), Normalized({"b A C"}));
    EXPECT_GE(ErrorsLogged("ActivateCombo: one of cells doesn't contains powerups"), 1u);
}

}  // namespace
}  // namespace Testing
