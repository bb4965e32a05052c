/*
 * Tests a chain of seven daily rewards against a clock that the tests set by hand. The state under
 * test is the time of the next reward and two day indices; a claim moves the time to the next
 * local midnight and the day on by one, and leaving a reward unclaimed for more than 24 hours
 * restarts the chain. Each test sets the clock before it starts the state, since a chain begun at
 * start-up takes its time from the clock. The automatic show is tested as a routine that opens the
 * window only when a reward is claimable.
 */
#include "state/daily/DailyRewardsController.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "tests/state/MetaStateTest.h"
#include "tests/state/SaveFiles.h"

namespace MetaTesting {
namespace {

using Days = Quenzal::State::DailyRewardsController::Days;
using StateTesting::ReadXml;
using StateTesting::SaveText;
using StateTesting::WriteFile;

// With an offset other than zero, local midnight and UTC midnight fall on different instants, so
// mixing them up would fail the tests.
constexpr int kZoneOffset = 3 * 3600;  // the device's zone: UTC+3
// Local 20:00 on 1 March 2027.
const DateTime kClaimUtc(2027, 3, 1, 17, 0);
// Local 00:00 on 2 March less 3 hours, which is 4 hours after the claim time above.
const DateTime kNextLocalMidnightUtc(2027, 3, 1, 21, 0);

// Content: the chain is offered once level_002_01 is completed.
class DailyRewardsControllerTest : public MetaStateTest {
protected:
    // The offset is set in the constructor, so it already holds when a test body starts the state.
    DailyRewardsControllerTest() { clock().SetOffset(kZoneOffset); }

    // A profile whose show condition holds, with the given daily element.
    void StartShown(const std::string& dailyElement = "") {
        // The save must be written before the start that reads it. With no daily element given,
        // the chain begins anew at that start.
        WriteFile("save.xml", SaveText(R"(<progress><levels_progress id="level_002_01" state="COMPLETED"/>
            <player_progress current_map_id="map_01"/></progress>)" + dailyElement));
        Start();
    }

    // The indices count from 0, so a saved 3 means DAY4 and 6 means DAY7. The time goes in as a
    // Unix timestamp.
    static std::string DailyElement(const DateTime& nextReward, int current, int prev) {
        return "<daily_rewards next_reward_time=\"" +
               std::to_string(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(nextReward)) +
               "\" rewarded_day_index=\"" + std::to_string(current) + "\" prev_day_index=\"" +
               std::to_string(prev) + "\"/>";
    }

    // Runs one automatic show on a host of the scene.
    void RunShowRoutine() {
        struct Host : Engine::Component {};
        // Kept in a member, so the host outlives this method and the routine can go on over later
        // ticks.
        host_ = Engine::GameObject::Create("Host");
        // The routine runs to its first wait at once, so a test may look at the window count
        // before any tick.
        routine_ = host_->AddComponent<Host>().StartRoutine(Daily().TryShowRoutine());
    }
    bool RoutineRunning() const { return routine_.IsRunning(); }

private:
    std::shared_ptr<Engine::GameObject> host_;
    Engine::RoutineHandle routine_;
};

TEST_F(DailyRewardsControllerTest, ANewProfileRestartsTheChainAtItsFirstStartUpAndIsClaimableOnceShown) {
    SetClock(kClaimUtc);
    Start();
    const auto& state = Daily().GetState();
    EXPECT_EQ(state.NextRewardTime, kClaimUtc);
    EXPECT_EQ(Daily().GetCurrentRewardedDay(), Days::DAY1);
    EXPECT_EQ(story->dailyOfferResets, 1);
    // The restart is already in the save file, without any claim or explicit save by the test.
    EXPECT_EQ(ReadXml("save.xml").child("root").child("daily_rewards").attribute("next_reward_time").as_llong(),
              Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(kClaimUtc));
    EXPECT_FALSE(Daily().IsReady());  // level_002_01 is not completed

    StartShown();
    EXPECT_TRUE(Daily().IsReady());
    EXPECT_FALSE(Daily().RewardedOnThisDay());
}

TEST_F(DailyRewardsControllerTest, AClaimMakesTheChainClaimableAgainFromTheNextLocalMidnight) {
    SetClock(kClaimUtc);
    StartShown();
    // Stands for the claim itself: it sets the next reward time, moves the day on, schedules the
    // notification and resets the offer.
    Daily().SaveTimeAfterRewarded();

    EXPECT_EQ(Daily().GetState().NextRewardTime, kNextLocalMidnightUtc);
    EXPECT_EQ(Daily().GetCurrentRewardedDay(), Days::DAY2);
    EXPECT_TRUE(Daily().DayIsCompleted(Days::DAY1));
    EXPECT_FALSE(Daily().DayIsCompleted(Days::DAY2));
    ASSERT_EQ(outlets.dailyNotifications.size(), 1u);
    // From the claim at 17:00 UTC to local midnight at 21:00 UTC.
    EXPECT_EQ(outlets.dailyNotifications[0], TimeDelta::FromHours(4));
    EXPECT_EQ(story->dailyOfferResets, 2);  // the restart at start-up, then the claim

    SetClock(kNextLocalMidnightUtc.AddSeconds(-60));
    EXPECT_FALSE(Daily().IsReady());
    // The reward time itself counts as reached; a minute earlier does not.
    SetClock(kNextLocalMidnightUtc);
    EXPECT_TRUE(Daily().IsReady());
}

TEST_F(DailyRewardsControllerTest, AWholeDayWithoutAClaimRestartsTheChainButExactlyOneDayDoesNot) {
    SetClock(kClaimUtc);
    StartShown(DailyElement(kNextLocalMidnightUtc, 3, 3));
    struct Case {
        DateTime now;
        bool restarts;
    };
    // The limit is exclusive: exactly 24 hours after the reward time keeps DAY4, one second more
    // restarts. The restarting case has to come last, because the cases share one state and it
    // moves the chain to DAY1.
    for (const Case& c : {Case{kNextLocalMidnightUtc.AddHours(24).AddMinutes(-1), false},
                          Case{kNextLocalMidnightUtc.AddHours(24), false},
                          Case{kNextLocalMidnightUtc.AddHours(24).AddSeconds(1), true}}) {
        SetClock(c.now);
        EXPECT_EQ(Daily().CheckRewardChainIsOver(), c.restarts);
        EXPECT_EQ(Daily().GetCurrentRewardedDay(), c.restarts ? Days::DAY1 : Days::DAY4);
    }
    // A restart sets the reward time to the current time, so the first day can be claimed at once.
    EXPECT_EQ(Daily().GetState().NextRewardTime, kNextLocalMidnightUtc.AddHours(24).AddSeconds(1));
    EXPECT_TRUE(Daily().IsReady());
}

TEST_F(DailyRewardsControllerTest, AfterTheSeventhDayTheChainGoesOnAtTheFirst) {
    SetClock(kClaimUtc);
    // Index 6 is the last day, so the claim wraps to 0 instead of going on to 7.
    StartShown(DailyElement(kClaimUtc, 6, 6));
    EXPECT_EQ(Daily().GetCurrentRewardedDay(), Days::DAY7);
    Daily().SaveTimeAfterRewarded();
    EXPECT_EQ(Daily().GetCurrentRewardedDay(), Days::DAY1);
    EXPECT_EQ(Daily().GetState().NextRewardTime, kNextLocalMidnightUtc);

    Start();
    EXPECT_EQ(Daily().GetCurrentRewardedDay(), Days::DAY1);
    EXPECT_FALSE(Daily().RewardedOnThisDay());
}

TEST_F(DailyRewardsControllerTest, TheAutomaticShowOpensTheWindowWhenClaimableAndWaitsForItsHide) {
    SetClock(kClaimUtc);
    StartShown();
    RunShowRoutine();
    EXPECT_EQ(outlets.windowsShown, 1);
    Tick(3, 0.1);
    EXPECT_TRUE(RoutineRunning());
    // Plays the player closing the window; the routine notices it on the next tick.
    outlets.windowHidden = true;
    Tick(1, 0.1);
    EXPECT_FALSE(RoutineRunning());
}

TEST_F(DailyRewardsControllerTest, TheAutomaticShowStaysShutWhenNotClaimable) {
    struct Case {
        const char* name;
        std::string daily;
        bool shown;  // the show condition holds
    };
    // Each case breaks a single condition: the time is not yet reached, the time is reached but
    // the indices differ, or the required level is not completed.
    for (const Case& c : {Case{"before the reward time", DailyElement(kNextLocalMidnightUtc, 1, 1), true},
                          Case{"indices apart", DailyElement(kClaimUtc, 2, 1), true},
                          Case{"no show condition", "", false}}) {
        SetClock(kClaimUtc);
        // The outlets live through the whole test, so the count is cleared for each case.
        outlets.windowsShown = 0;
        if (c.shown) {
            StartShown(c.daily);
        } else {
            StateTesting::WriteFile("save.xml", SaveText(""));
            Start();
        }
        RunShowRoutine();
        EXPECT_EQ(outlets.windowsShown, 0) << c.name;
        EXPECT_FALSE(RoutineRunning()) << c.name;
    }
}

TEST_F(DailyRewardsControllerTest, ADayWithoutARewardPackIsLogged) {
    Start();
    // Shows that packs are found for valid keys, so the null for day8 comes from the key and not
    // from absent content.
    ASSERT_NE(Quenzal::State::DailyRewardsController::TryGetRewardPackInfo("day7"), nullptr);
    EXPECT_EQ(Quenzal::State::DailyRewardsController::TryGetRewardPackInfo("day8"), nullptr);
    EXPECT_TRUE(LoggedContaining("RewardPackItemInfo is null, key day8"));
}

}  // namespace
}  // namespace MetaTesting
