/*
 * Checks the counters kept for one attempt at a level and the questions the helper answers from
 * them: whether the player has acted, how many of a kind were used, and which counter a daily task
 * key means. Most of it fills a stats object by hand; the last test needs a started state, because
 * whether an attempt is a repeat depends on the saved progress.
 */
#include "state/level/LevelAttemptStats.h"

#include <gtest/gtest.h>

#include "state/level/LevelAttemptStatsHelper.h"
#include "tests/state/MetaStateTest.h"

namespace MetaTesting {
namespace {

using Velmoran::State::BoosterName;
using Velmoran::State::BoosterType;
using Velmoran::State::LevelAttemptStats;
using Velmoran::State::LevelAttemptStatsHelper;
using Kind = LevelAttemptStats::PowerupKind;
using Combo = LevelAttemptStats::PowerupsComboKind;

// Startup boosters are counted as used, but are chosen before the level and so do not show that
// the player has acted.
TEST(LevelAttemptStatsTest, StartupBoostersAreNoUserActionUntilAMoveOrAnInLevelBooster) {
    LevelAttemptStats stats("level_001_01", 1, 20);
    stats.AddUsedBooster(BoosterName::STARTUP_BOMB, 1);
    stats.AddUsedBooster(BoosterName::STARTUP_LAMP, 1);
    EXPECT_EQ(stats.GetUsedBoosterCount(), 2);
    EXPECT_EQ(LevelAttemptStatsHelper::GetUsedBoosterCount(stats, BoosterType::BEFORE_LEVEL), 2);
    EXPECT_FALSE(LevelAttemptStatsHelper::HasAnyUserActions(stats));

    // A copy lets the in-level booster and the move each be tested alone on the same base.
    LevelAttemptStats withBooster = stats;
    withBooster.AddUsedBooster(BoosterName::MAGIC_WAND, 1);
    EXPECT_TRUE(LevelAttemptStatsHelper::HasAnyUserActions(withBooster));
    stats.UsedMoves = 1;
    EXPECT_TRUE(LevelAttemptStatsHelper::HasAnyUserActions(stats));
}

TEST(LevelAttemptStatsTest, CountsAddUpPerKeyAndSumUnderAPredicate) {
    LevelAttemptStats stats("level_001_01", 1, 20);
    // Repeated adds to one key sum up: three apples and two pumpkins give 5 matched items, and one
    // horizontal and two vertical rockets give 3.
    for (int i = 0; i < 3; ++i) stats.AddMatchedItem("apple", 1);
    stats.AddMatchedItem("pumpkin", 2);
    stats.AddActivatedPowerup(Kind::ROCKET_H, 1);
    stats.AddActivatedPowerup(Kind::ROCKET_V, 2);
    stats.AddActivatedCombo(Combo::BOMB_BOMB, 1);

    EXPECT_EQ(stats.MatchedItems.at("apple"), 3);
    EXPECT_EQ(stats.GetMatchedItemsCount(), 5);
    EXPECT_EQ(stats.GetActivatedPowerupsCount([](Kind k) { return k == Kind::ROCKET_H || k == Kind::ROCKET_V; }), 3);
    EXPECT_EQ(LevelAttemptStatsHelper::GetActivatedPowerupsCount(stats, Kind::ROCKET_V), 2);
    EXPECT_EQ(stats.GetActivatedCombosCount(), 1);
}

TEST(LevelAttemptStatsTest, ADailyTaskKeyNamesABoosterPowerupOrComboInAnyCaseElseAnItemExactly) {
    LevelAttemptStats stats("level_001_01", 1, 20);
    stats.AddUsedBooster(BoosterName::WITCH_HAT, 2);
    stats.AddActivatedPowerup(Kind::BOMB, 4);
    stats.AddActivatedCombo(Combo::LAMP_LAMP, 1);
    stats.AddMatchedItem("apple", 7);
    stats.AddMatchedItem("LAMP", 9);  // an item id that names a powerup

    struct Case {
        const char* key;
        bool found;
        int count;
    };
    // LAMP names a powerup, but none was activated here, so the search goes on to the item of that
    // id and finds 9. ROCKET_H has neither a count nor an item and is not found. Apple fails
    // because item ids are compared with their case.
    for (const Case& c : {Case{"witch_hat", true, 2}, Case{"bomb", true, 4}, Case{"Lamp_Lamp", true, 1},
                          Case{"apple", true, 7}, Case{"Apple", false, 0}, Case{"ROCKET_H", false, 0},
                          Case{"LAMP", true, 9}}) {
        // Starts at -1, so the expected 0 for a missing key shows that the call sets the count
        // even when it finds nothing.
        int count = -1;
        EXPECT_EQ(LevelAttemptStatsHelper::TryGetCountWithKey(stats, c.key, count), c.found) << c.key;
        EXPECT_EQ(count, c.count) << c.key;
    }
}

TEST(LevelAttemptStatsTest, MovesLeftCountTheExtraMovesAdded) {
    LevelAttemptStats stats("level_001_01", 1, 20);
    // More moves are used than the level gives: 20 + 5 - 23 leaves 2. The bought count goes up by
    // one per call, not by the five moves.
    stats.UsedMoves = 23;
    stats.AddExtraMoves(5);
    EXPECT_EQ(stats.BoughtMovesCount, 1);
    EXPECT_EQ(stats.GetMovesLeft(), 2);
}

using LevelAttemptStatsStartTest = MetaStateTest;

TEST_F(LevelAttemptStatsStartTest, AnAttemptAtACompletedLevelIsRepeated) {
    Start();
    Velmoran::State::LevelResultInfo won{"level_001_01", false, 1.0f, nullptr};
    // The win has to be recorded before the stats are built, since the object is checked for a
    // repeat right after its construction.
    Progress().OnLevelEnded(won, *Velmoran::State::DefsController::Instance()->GetLevelInfoById("level_001_01"));
    EXPECT_TRUE(LevelAttemptStats("level_001_01", 2, 20).Repeated);
    EXPECT_FALSE(LevelAttemptStats("level_002_01", 1, 20).Repeated);
}

}  // namespace
}  // namespace MetaTesting
