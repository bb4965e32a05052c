#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "state/boosters/BoostersController.h"
#include "tests/match/flow/LevelFixture.h"
#include "tests/support/HeardEvents.h"

namespace FlowTesting {
namespace {

using ::testing::Contains;
using ::testing::Not;
using Velmoran::State::BoosterName;
using Velmoran::State::BoostersController;

// One swap away from a line of A at the bottom left; the cake at the top
// right rides a delivery blocker that nothing but an exit takes.
const Grid OneMatchAway = {"CDEBK",
                           "DEBCD",
                           "EBCDE",
                           "AADEB",
                           "BCABC"};

class BoosterMoveTest : public LevelTest {
protected:
    void Give(BoosterName booster, int count) {
        auto* stock = BoostersController::Instance();
        stock->TryOpenBooster(booster);
        stock->AddBooster(booster, count - stock->GetBoosterCount(booster));
    }
    int Stock(BoosterName booster) const { return BoostersController::Instance()->GetBoosterCount(booster); }
    void ArmAndTap(BoosterName booster, int col, int row) {
        starter().Boosters()->ActivateBooster(booster);
        ASSERT_TRUE(starter().HasArmedBooster());
        starter().ApplyArmedBooster(Cell(col, row));
    }
};

TEST_F(BoosterMoveTest, TheHatClearsItsBlockAfterTheUseAnimationAndTakesNoMove) {
    Start(OneMatchAway, {{"A", 10}});
    Give(BoosterName::WITCH_HAT, 2);
    Testing::HeardEvents<Tovask::Events::Level_InLevelBoosterUsed> used;

    ArmAndTap(BoosterName::WITCH_HAT, 3, 3);
    // The move started at once: the input is locked before the booster is disarmed.
    EXPECT_TRUE(starter().InputLock());
    EXPECT_FALSE(starter().HasArmedBooster());
    Settle();

    EXPECT_THAT(Lines(), Contains("0.000 move starts"));
    // The cake is no item a booster clears: it falls with the rest.
    EXPECT_THAT(Lines(), Contains("0.500 matched C (2,2) 0.000"));
    EXPECT_THAT(Happenings(), Not(Contains("move taken")));
    EXPECT_EQ(starter().Moves()->Value(), 20);
    EXPECT_EQ(Stock(BoosterName::WITCH_HAT), 1);
    ASSERT_EQ(used.records.size(), 1u);
    EXPECT_EQ(used.records[0].BoosterName, BoosterName::WITCH_HAT);
    EXPECT_EQ(Board(), (Grid{"CDBAE",
                             "DECEB",
                             "EBDBK",
                             "AADEB",
                             "BCABC"}));
}

TEST_F(BoosterMoveTest, ARegionWithNothingToHitSpendsNothingStartsNoMoveAndDisarms) {
    Start(OneMatchAway, {{"A", 10}});
    Give(BoosterName::WITCH_POTION, 2);
    Testing::HeardEvents<Tovask::Events::Level_InLevelBoosterUsed> used;

    ArmAndTap(BoosterName::WITCH_POTION, 4, 4);

    EXPECT_FALSE(starter().HasArmedBooster());
    EXPECT_FALSE(starter().InputLock());
    Settle();
    EXPECT_THAT(Happenings(), Not(Contains("move starts")));
    EXPECT_TRUE(used.records.empty());
    EXPECT_EQ(Stock(BoosterName::WITCH_POTION), 2);
    EXPECT_EQ(Board(), OneMatchAway);
}

}  // namespace
}  // namespace FlowTesting
