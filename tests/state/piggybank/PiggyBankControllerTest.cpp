/*
 * Follows the piggy bank from a level's end to the pot, its button and the windows that open by
 * themselves. StartWith builds small definitions and a save, then starts the game on them; gold
 * reaches the pot through OnLevelEnded or directly through AddCollectedGold. The expectations turn
 * on two limits: the pot is buyable from 1000 and full at 3000.
 */
#include "state/piggybank/PiggyBankController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/records/EconomyEvents.h"
#include "state/defs/level/LevelResultInfo.h"
#include "tests/state/StoryStateTest.h"
#include "tests/support/HeardEvents.h"

namespace StoryTesting {
namespace {

using Velmoran::State::LevelAttemptStats;
using Velmoran::State::LevelResultInfo;
using Velmoran::State::PiggyBankController;

PiggyBankController& Piggy() { return *PiggyBankController::Instance(); }

// A pot of 1000 to 3000 gold, ten times a level's gold: a first win of the
// normal level "a" pays 30 (300 into the pot), a repeated one 10; the hard
// level "b" pays 60. The bank's button shows once "a" is completed.
class PiggyBankControllerTest : public StoryStateTest {
protected:
    // The unlocked flag sets the saved state of level "a", which is the button's condition; saved
    // is further save XML placed after the progress block. The default intervals are one hour and
    // one day in milliseconds.
    void StartWith(bool unlocked, const std::string& saved,
                   const std::string& intervals = R"(<force_show_interval time="3600000"/><force_show_interval time="86400000"/>)") {
        // The reward lists go by difficulty_level: "a" has 0 and takes the first entry of a list,
        // "b" has 1 and takes the second.
        UseDefs(R"(<levels><level id="a" difficulty_level="0"/><level id="b" difficulty_level="1"/></levels>
            <maps><map id="m"><zones><zone id="z"><level id="a"/><level id="b"/></zone></zones></map></maps>
            <map_elements><element type="PIGGY_BANK_BUTTON"><condition>
              <level_condition id="a" state="COMPLETED"/></condition></element></map_elements>
            <common><level_rewards>
                <complete_reward hardCurrency="30"/><complete_reward hardCurrency="60"/>
                <repeated_reward hardCurrency="10"/><repeated_reward hardCurrency="20"/></level_rewards>
              <fortune_wheel/><win_streak/><welcome_back/><difficulty_adjustment/>
              <piggy_bank purchase_id="pot" min_gold_collect="1000" max_gold_collect="3000" level_reward_multiplier="10">)" +
                intervals + "</piggy_bank></common>");
        StartOn(3140000, std::string(R"(<progress><levels_progress id="a" state=")") +
                             (unlocked ? "COMPLETED" : "ACTIVE") +
                             R"(" play_attempts="1"/><player_progress current_map_id="m"/></progress>)" + saved);
    }
    // A loss differs from a win in GoalsPercentage alone. The caller marks a win as repeated in
    // the stats, so no earlier win has to be in the save.
    static LevelResultInfo Result(const std::string& level, bool won, bool repeated = false) {
        auto stats = std::make_shared<LevelAttemptStats>(level, 1, 20);
        stats->Repeated = repeated;
        return {.Id = level, .IsQuit = false, .GoalsPercentage = won ? 1.0f : 0.5f, .AttemptStats = stats};
    }
};

TEST_F(PiggyBankControllerTest, WinsFillThePotUpToTheCapAndEachFullingGivesFiveMoreAnimations) {
    StartWith(true, "");
    Testing::HeardEvents<Tovask::Events::PiggyBankChange> changes;
    Piggy().OnLevelEnded(Result("b", true));  // activates, then adds
    EXPECT_TRUE(Piggy().IsActive());
    EXPECT_EQ(Piggy().CollectedGold(), 600);
    EXPECT_FALSE(Piggy().CanBuy());
    Piggy().OnLevelEnded(Result("b", false));
    Piggy().OnLevelEnded(Result("a", true, true));
    EXPECT_EQ(Piggy().CollectedGold(), 700) << "a lost level adds nothing, a repeated one its repeated gold";
    // Three of these wins make 1300, 1900 and 2500; the fourth would make 3100 and is cut to 3000,
    // so the previous amount stays at 2500.
    for (int i = 0; i < 4; ++i) Piggy().OnLevelEnded(Result("b", true));
    EXPECT_EQ(Piggy().CollectedGold(), 3000);
    EXPECT_EQ(Piggy().PrevCollectedGold, 2500);
    EXPECT_TRUE(Piggy().IsFull());
    EXPECT_EQ(changes.records.size(), 7u);

    // The pot is full by now, so these wins add no gold. Each of the first five uses up one
    // animation granted when the pot filled, and the last two find none left.
    std::vector<bool> shown;
    for (int win = 0; win < 7; ++win) {
        Piggy().OnLevelEnded(Result("b", true));
        shown.push_back(Piggy().CheckShowCollectingAnimation());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, false, false}));
    EXPECT_EQ(Piggy().PrevCollectedGold, 3000) << "a full pot counts as overflowing";
}

TEST_F(PiggyBankControllerTest, APotSavedPastItsMaximumReadsFullAndAWinKeepsItThere) {
    // The saved number is the largest 32-bit int. It is cut to 3000 at load with one logged error,
    // so the 600 of the next win is not added to a value that it would overflow.
    StartWith(true, R"(<piggy_bank is_active="True" collected_gold="2147483647" overflow_anim_countdown="0"/>)");
    EXPECT_EQ(Piggy().CollectedGold(), 3000);
    EXPECT_EQ(ErrorsLogged("collected_gold=\"2147483647\""), 1u);
    Piggy().OnLevelEnded(Result("b", true));
    EXPECT_EQ(Piggy().CollectedGold(), 3000);
    // The pot was full before the win and its countdown was saved as 0, so the win does not start
    // the animations again.
    EXPECT_EQ(Piggy().PrevCollectedGold, 3000);
    EXPECT_FALSE(Piggy().CheckShowCollectingAnimation());
}

TEST_F(PiggyBankControllerTest, TheBankStaysOffUntilItsButtonIsUnlockedAndThenCollects) {
    StartWith(false, "");
    Piggy().OnLevelEnded(Result("b", true));
    EXPECT_FALSE(Piggy().IsActive());
    EXPECT_EQ(Piggy().CollectedGold(), 0);
    EXPECT_FALSE(Piggy().CheckShowCollectingAnimation());
}

TEST_F(PiggyBankControllerTest, BecomingBuyableOrFullMakesTheButtonShineAgain) {
    // 900 + 50 = 950 leaves the opened mark alone; another 50 makes exactly 1000, which already
    // counts as buyable and clears it.
    StartWith(true, R"(<piggy_bank is_active="True" collected_gold="900" was_opened_by_user="True"/>)");
    Piggy().AddCollectedGold(50);
    EXPECT_TRUE(Piggy().WasOpenedByUser()) << "still below the minimum";
    Piggy().AddCollectedGold(50);
    EXPECT_FALSE(Piggy().WasOpenedByUser()) << "buyable now";
    Piggy().SetOpenedByUser();
    // 1100 lies between the two limits, so no limit is crossed and the mark stays.
    Piggy().AddCollectedGold(100);
    EXPECT_TRUE(Piggy().WasOpenedByUser());
    // 6100 is cut to 3000. Filling the pot clears the mark once more and sets the countdown for
    // the overflow animations.
    Piggy().AddCollectedGold(5000);
    EXPECT_FALSE(Piggy().WasOpenedByUser()) << "full now";
    EXPECT_EQ(Piggy().GetState().OverflowAnimCountdown, PiggyBankController::OVERFLOW_ANIMATIONS);
}

TEST_F(PiggyBankControllerTest, TheSavedPotComesBackAndBrokenValuesKeepTheirDefaultsLogged) {
    const std::string full = R"(<piggy_bank is_active="True" collected_gold="1200" was_shown_can_buy="True"
        was_opened_by_user="False" force_show_full_index="1" overflow_anim_countdown="3">
        <force_show_timer start_time="1803902400" delta_time="3600000"/></piggy_bank>)";
    struct Case {
        std::string saved, expected;
        std::size_t errors;
    };
    // In the second case "lots" and "soon" cannot be read and give the two errors; both values
    // fall back to 0, while the readable index 1 is kept. Attributes that are simply absent take
    // their defaults without an error.
    const std::vector<Case> cases{
        {full, full, 0},
        {R"(<piggy_bank collected_gold="lots" force_show_full_index="1"><force_show_timer delta_time="soon"/></piggy_bank>)",
         R"(<piggy_bank is_active="False" collected_gold="0" was_shown_can_buy="False" was_opened_by_user="False"
            force_show_full_index="1" overflow_anim_countdown="0">
            <force_show_timer start_time="1803902400" delta_time="0"/></piggy_bank>)",
         2},
    };
    for (const Case& c : cases) {
        // Errors are counted as a difference, so those of an earlier case do not add to this one.
        const std::size_t before = ErrorsLogged("PiggyBank.State. Load. Broken attribute");
        StartWith(true, c.saved);
        EXPECT_EQ(Piggy().PrevCollectedGold, Piggy().CollectedGold());
        Quenzal::State::GameState::Instance()->Save();
        EXPECT_EQ(Saved("piggy_bank"), Text(c.expected)) << c.saved;
        EXPECT_EQ(ErrorsLogged("PiggyBank.State. Load. Broken attribute") - before, c.errors) << c.saved;
    }
}

// Each row: the intervals, then the hours from one map start to the next
// and whether the full pot opens by itself at each.
TEST_F(PiggyBankControllerTest, AFullPotOpensAtOnceAndThenAfterEachIntervalInTurn) {
    const std::string twoIntervals = R"(<force_show_interval time="3600000"/><force_show_interval time="86400000"/>)";
    struct Case {
        std::string intervals;
        std::vector<double> hours;
        std::vector<bool> shown;
    };
    // First row, in hours since the last opening: 0.5 is short of one hour and 1.1 passes it; 23.9
    // is short of a day and 24.1 passes it; then 0.9 and 1.1 show that after the last interval the
    // first one is in force again.
    const std::vector<Case> cases{
        {twoIntervals, {0, 0.5, 0.6, 23.9, 0.2, 0.9, 0.2}, {true, false, true, false, true, false, true}},
        {"", {0, 1, 24, 100}, {true, false, false, false}},  // no intervals: a single opening
    };
    for (const Case& c : cases) {
        StartWith(true, R"(<piggy_bank is_active="True" collected_gold="3000" was_shown_can_buy="True"/>)", c.intervals);
        std::vector<bool> shown;
        for (const double h : c.hours) {
            // One frame carries the whole jump, given in seconds, while the intervals are in
            // milliseconds.
            Tick(1, h * 3600);
            shown.push_back(Piggy().CheckForceShowFull());
        }
        EXPECT_EQ(shown, c.shown) << c.intervals;
    }
}

TEST_F(PiggyBankControllerTest, ABuyablePotOpensByItselfOnceUntilItIsBought) {
    StartWith(true, R"(<piggy_bank is_active="True" collected_gold="900"/>)");
    EXPECT_FALSE(Piggy().CheckForceShowCanBuy()) << "below the minimum";
    Piggy().AddCollectedGold(200);
    EXPECT_TRUE(Piggy().CheckForceShowCanBuy());
    EXPECT_FALSE(Piggy().CheckForceShowCanBuy());
    // Taking the gold also renews the opening, so reaching the minimum again opens the new pot by
    // itself.
    Piggy().TakeCollectedGold();
    EXPECT_EQ(Piggy().CollectedGold(), 0);
    Piggy().AddCollectedGold(1000);
    EXPECT_TRUE(Piggy().CheckForceShowCanBuy()) << "a new pot";
}

}  // namespace
}  // namespace StoryTesting
