#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "match/pieces/powerups/Powerups.h"
#include "tests/match/pieces/powerups/PowerupsLevel.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

class PowerupsTest : public PowerupFlowTest {};

// The bomb goes off at once and its region is cleared 0.2 s later; the
// rocket beside it goes off 0.44 s after it, the rocket two cells away
// diagonally 0.48 s after it. The first rocket's column lies wholly in the
// bomb's region, so it clears nothing more; the second clears the rest of its row.
TEST_F(PowerupsTest, ABombChainsThePowerupsInItsRegionByTheirDistance) {
    PowerupJournal journal;
    PowerupsLevel l({"A B C D E A B",
                     "B C D E A B C",
                     "C D b v E C D",
                     "D E A B h D E",
                     "E A B C D E A"});
    l.Start(l.powerups().ActivateSingleByTap(l.Cell(2, 2)));
    RunUntilIdle();
    EXPECT_EQ(l.Text(), Normalized({"A . . . E A B",
                                    ". . . . . B C",
                                    ". . . . . C D",
                                    ". . . . . . .",
                                    "E . . . D E A"}));
    ASSERT_EQ(journal.Activations.size(), 3u);
    const auto& a = journal.Activations;
    EXPECT_EQ(a[0].Kind, PowerupKind::BOMB);
    EXPECT_EQ(a[0].Pos, PositionInfo(2, 2));
    EXPECT_FLOAT_EQ(a[0].Delay, 0.1f);
    EXPECT_EQ(a[1].Kind, PowerupKind::ROCKET_V);
    EXPECT_NEAR(a[1].At - a[0].At, 0.44, Frame);
    EXPECT_EQ(a[2].Kind, PowerupKind::ROCKET_H);
    EXPECT_NEAR(a[2].At - a[0].At, 0.48, Frame);

    const auto& impacts = l.level().Impacts;
    ASSERT_EQ(impacts.size(), 3u);
    EXPECT_EQ(impacts[0].Region.size(), 21u);
    EXPECT_FLOAT_EQ(impacts[0].Delay, 0.2f);
    EXPECT_TRUE(impacts[1].Region.empty()) << "the column was impacted by the bomb already";
    EXPECT_EQ(impacts[2].Region, (std::vector<PositionInfo>{{5, 1}, {6, 1}}));
    EXPECT_FALSE(l.powerups().Impacted().Contains({0, 0})) << "a corner the bomb misses";
}

// A bat's take-off impacts its own cell and its neighbours before it picks
// its target, a cell farthest away; the board takes all of them off at once
// and the target's hit lands with the bat.
TEST_F(PowerupsTest, ABatImpactsItsNeighboursAtTakeOffAndItsTargetWhenItLands) {
    PowerupJournal journal;
    PowerupsLevel l({"A B C D E",
                     "C D E A B",
                     "E A t C D",
                     "B C D E A",
                     "D E A B C"});
    l.Start(l.powerups().ActivateSingleByTap(l.Cell(2, 2)));
    EXPECT_EQ(l.Text(), Normalized({". B C D E",
                                    "C D . A B",
                                    "E . . . D",
                                    "B C . E A",
                                    "D E A B C"}));
    RunUntilIdle();
    ASSERT_EQ(l.level().Impacts.size(), 2u);
    const auto& landing = l.level().Impacts[1];
    ASSERT_EQ(landing.Region.size(), 1u);
    EXPECT_EQ(landing.Region[0].DistanceTo({2, 2}), 4) << "a corner";
    EXPECT_FLOAT_EQ(landing.Delay, 0.75f);  // the shortest flight
    ASSERT_EQ(journal.Activations.size(), 1u);
    EXPECT_FLOAT_EQ(journal.Activations[0].Delay, 0.375f);
    EXPECT_EQ(landing.Region[0], PositionInfo(0, 4));
}

// A lamp clears every item of the most frequent colour as a match, 1.5 s on.
TEST_F(PowerupsTest, ALampClearsTheMostFrequentColourAsAMatch) {
    PowerupJournal journal;
    PowerupsLevel l({"A B A C",
                     "C l A B",
                     "A B C A"});
    l.Start(l.powerups().ActivateSingleByTap(l.Cell(1, 1)));
    RunUntilIdle();
    EXPECT_EQ(l.Text(), Normalized({". B . C",
                                    "C . . B",
                                    ". B C ."}));
    ASSERT_EQ(l.level().Impacts.size(), 1u);
    EXPECT_TRUE(l.level().Impacts[0].Matched);
    EXPECT_FLOAT_EQ(l.level().Impacts[0].Delay, 1.5f);
    ASSERT_EQ(journal.Activations.size(), 1u);
    EXPECT_FLOAT_EQ(journal.Activations[0].Delay, 0.75f);
}

// The swap's match made a bomb where the plain item went: the swapped
// rocket's row spares it. A bomb under ice is not chained; the ice takes the hit.
TEST_F(PowerupsTest, ARocketSparesThePowerupItsSwapMadeAndOnlyHitsTheIceOverAnother) {
    PowerupJournal journal;
    PowerupsLevel l({"A B C D E",
                     "h b C bI A",
                     "E A B C D"});
    l.Start(l.powerups().ActivateSingleBySwap(l.Cell(0, 1), l.Cell(1, 1)));
    RunUntilIdle();
    EXPECT_EQ(l.Text(), Normalized({"A B C D E",
                                    ". b . b .",
                                    "E A B C D"}));
    ASSERT_EQ(journal.Activations.size(), 1u);
    EXPECT_EQ(journal.Activations[0].Kind, PowerupKind::ROCKET_H);
}

// Every powerup left goes off, in a random order and 2 / count s apart at
// most 0.25 s, none chaining another and none published; a won level sends
// a coin from each.
TEST_F(PowerupsTest, ActivateAllFiresEveryPowerupUnpublishedWithACoinEachWhenWon) {
    struct Gold final : IFlyingGold {
        void SpawnFlyingGold(Engine::Vec2, float) override { ++coins; }
        int coins = 0;
    } gold;
    PowerupJournal journal;
    PowerupsLevel l({"A B C D E",
                     "v C D E h",
                     "E A B C D",
                     "B h D E A"});
    l.generator().SetGoldSpawner(&gold);
    l.level().Won = true;
    l.Start(l.powerups().ActivateAll());
    RunUntilIdle();
    EXPECT_EQ(l.Text(), Normalized({". B C D E",
                                    ". . . . .",
                                    ". A B C D",
                                    ". . . . ."}));
    EXPECT_TRUE(journal.Activations.empty());
    EXPECT_EQ(gold.coins, 3);
    ASSERT_EQ(l.level().Impacts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(l.level().Impacts[i].At, 0.25 * i, Frame);
}

// The positions a sublevel's powerups impacted between two moves are
// forgotten when the next move starts, so its bomb clears them again.
TEST_F(PowerupsTest, ThePositionsImpactedBetweenMovesAreFreeAgainWhenTheNextMoveStarts) {
    PowerupsLevel l({"A B C D E",
                     "C D E A B",
                     "E A B C D",
                     "h C D E A"});
    l.Start(l.powerups().ActivateAll());
    RunUntilIdle();
    ASSERT_EQ(l.Text(), Normalized({"A B C D E",
                                    "C D E A B",
                                    "E A B C D",
                                    ". . . . ."}));
    for (int col = 0; col < 5; ++col)
        l.model().GetField().Cell(l.Cell(col, 0)).CurrentItem = l.model().CreateItem(l.model().Kinds().Find("A"));
    l.generator().PlacePowerupAtCell(PowerupKind::BOMB, l.Cell(2, 2));
    l.powerups().HandleMoveStart();
    l.Start(l.powerups().ActivateSingleByTap(l.Cell(2, 2)));
    RunUntilIdle();
    EXPECT_EQ(l.Text(), Normalized({". . . . .",
                                    ". . . . .",
                                    ". . . . .",
                                    "A . . . A"}));
}

TEST_F(PowerupsTest, AnEmptyCellOrAKindWithoutRegionSetsNothingOff) {
    PowerupsLevel l({"A . B"});
    const Engine::RoutineHandle routine = l.Start(l.powerups().ActivatePowerup(l.Cell(1, 0), 0.0f, true));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(l.level().Impacts.empty());
    ImpactRegion region;
    EXPECT_THROW(l.powerups().GetPowerupImpactRegion({0, 0}, PowerupKind::INVALID, region), std::logic_error);
}

}  // namespace
}  // namespace Testing
