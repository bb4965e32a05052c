/*
 * Plays the cinema controller inside a started game state. Each test sets the definitions first,
 * then starts from a save with a chosen level and cinema element, and only then acts on the
 * controller. Time moves through Tick, so the cooldowns pass without real waiting. Results are
 * read from the controller, the events it fires, the log or the text of the save.
 */
#include "state/witchcinema/WitchCinemaController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logging/Log.h"
#include "events/records/EconomyEvents.h"
#include "state/balance/BalanceController.h"
#include "state/time/TimeController.h"
#include "tests/state/StoryStateTest.h"
#include "tests/support/HeardEvents.h"

namespace StoryTesting {
namespace {

using Quenzal::State::Common::TimeDelta;
using Testing::HeardEvents;
using Velmoran::Game::Rewards::RewardType;
using Velmoran::State::WitchCinemaController;

// Looked up on each call instead of being kept in a reference, because some tests start the game
// state more than once.
WitchCinemaController& Cinema() { return *WitchCinemaController::Instance(); }

// A chain of five videos 5 minutes apart, offered once level "a" is completed.
class WitchCinemaControllerTest : public StoryStateTest {
protected:
    // chainCooldown is spliced in as raw XML, so an empty string leaves the next_chain_cooldown
    // element out altogether. The per-video cooldown is 300000 ms, that is 300 seconds.
    void UseCinemaDefs(const std::string& chainCooldown) {
        UseDefs(R"(<levels><level id="a"/><level id="b"/></levels>
            <maps><map id="m"><zones><zone id="z"><level id="a"/><level id="b"/></zone></zones></map></maps>
            <witch_cinema_variants><witch_cinema><rewards>
              <reward reward_type="CURRENCY" count="25"/><reward reward_type="STARTUP_ROCKET" count="1"/>
              <reward reward_type="CURRENCY" count="50"/><reward reward_type="STARTUP_BOMB" count="1"/>
              <reward reward_type="CURRENCY" count="150"/></rewards>
              <next_cinema_cooldown time="300000"/>)" +
                chainCooldown + R"(<show_condition><level_condition id="a" state="COMPLETED"/></show_condition>
            </witch_cinema></witch_cinema_variants>)");
    }
    // Level "a" is already completed here, which meets the show condition of UseCinemaDefs. The
    // argument is any further save element, appended after the progress; one test passes a
    // balance.
    static void StartWith(const std::string& cinema = "") {
        StartOn(3140000, R"(<progress><levels_progress id="a" state="COMPLETED" play_attempts="1"/>)"
                         R"(<player_progress current_map_id="m"/></progress>)" + cinema);
    }
    // The division drops the fraction, so 299900 ms left reads as 299.
    static long long SecondsLeft() { return Cinema().GetTimeDifference().MsLong() / 1000; }
};

TEST_F(WitchCinemaControllerTest, VideosOfAChainAreFiveMinutesApartAndTheCinemaStaysOpenBetweenThem) {
    UseCinemaDefs("");
    StartWith();
    EXPECT_TRUE(Cinema().TimerIsReady());
    EXPECT_TRUE(Cinema().CinemaIsReady());

    // Subscribed after the start, so the list holds only what the videos below cause.
    HeardEvents<Tovask::Events::WitchCinemaViewsChange> views;
    // Each round watches a video and waits out its full 300 seconds. The loop therefore ends with
    // three views counted and the timer ready, and the next OnAdWatched makes the fourth.
    for (int video = 0; video < 3; ++video) {
        Cinema().OnAdWatched();
        Tick(1, 300.0);
    }
    // The third video was just watched: five minutes to the fourth.
    Cinema().OnAdWatched();
    EXPECT_EQ(Cinema().CurrentViews(), 4);
    EXPECT_EQ(SecondsLeft(), 300);
    EXPECT_FALSE(Cinema().TimerIsReady());
    EXPECT_TRUE(Cinema().CinemaIsReady());
    // Half a second short of the 300, yet the timer is expected to be ready.
    Tick(1, 299.5);
    EXPECT_TRUE(Cinema().TimerIsReady());
    std::vector<int> counts;
    for (const auto& record : views.records) counts.push_back(record.ViewsCount);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4}));
    // Reward indexes start at 0, so index 3 is the fourth entry of the definitions, the bomb.
    EXPECT_EQ(Cinema().GetRewardInfo(3).RewardType, RewardType::STARTUP_BOMB);
}

// The reward is granted in the same save that counts the video: quitting
// before the window's reveal neither loses it nor gives it again.
TEST_F(WitchCinemaControllerTest, AWatchedVideoIsPaidInTheSaveThatCountsIt) {
    UseCinemaDefs("");
    StartWith(R"(<balance start_balance_applied="True" softCurrency="0" hardCurrency="100"/>)");
    // The first three rewards are 25 currency, one rocket and 50 currency. Only the currency moves
    // the balance: 100 + 25 + 50 = 175.
    Cinema().OnAdWatched();
    Cinema().OnAdWatched();
    Cinema().OnAdWatched();
    // Writes pending saves before the second start, so that the values checked below come from the
    // save and not from memory.
    Quenzal::State::GameState::Instance()->FlushSaves();
    Start();
    EXPECT_EQ(Velmoran::State::BalanceController::Instance()->GetHardCurrency(), 175);
    EXPECT_EQ(Cinema().CurrentViews(), 3);
}

TEST_F(WitchCinemaControllerTest, AfterTheFifthVideoTheNextChainWaitsForItsCooldownOrForMidnight) {
    struct Case {
        std::string chainCooldown;
        bool untilMidnight;
    };
    // The first case waits a fixed 7200000 ms, or 7200 seconds. The second has no chain cooldown,
    // and the wait then runs to the next midnight of the time zone.
    for (const Case& c : std::vector<Case>{{R"(<next_chain_cooldown time="7200000"/>)", false}, {"", true}}) {
        UseCinemaDefs(c.chainCooldown);
        // Four of the five videos are already watched, so the next one ends the chain: the views
        // go back to 0 while the total goes from 9 to 10.
        StartWith(R"(<witch_cinema views_in_chain="4" alredy_started="True" total_views="9"/>)");
        Cinema().OnAdWatched();
        EXPECT_EQ(Cinema().CurrentViews(), 0);
        EXPECT_EQ(Cinema().GetState().TotalViews, 10);
        // The quotient is in whole seconds, the unit of SecondsLeft. No Tick comes between the
        // video and this line, so both measure from the same moment.
        const long long due = c.untilMidnight
                                  ? (Quenzal::State::TimeController::Instance()->TimeZoneNextMidnight() - Now()) / 10'000'000
                                  : 7200;
        EXPECT_EQ(SecondsLeft(), due) << c.untilMidnight;
        // Closed until one per-video cooldown is left, then open with the video still waiting.
        EXPECT_EQ(Cinema().CinemaIsReady(), due <= 300);
        // For the fixed case this passes 7200 - 300 = 6900 seconds and leaves 300: the cinema
        // opens, but its timer still runs.
        Tick(1, static_cast<double>(due - 300));
        EXPECT_TRUE(Cinema().CinemaIsReady());
        EXPECT_FALSE(Cinema().TimerIsReady());
        Tick(1, 300.0);
        EXPECT_TRUE(Cinema().TimerIsReady());
    }
}

TEST_F(WitchCinemaControllerTest, TheSaveKeepsTheChainAndABrokenElementGivesANewOne) {
    UseCinemaDefs("");
    // The timer began at 1803902300 and the window is shown at 1803902400, 100 seconds later. The
    // saved 60000 ms would be over by then; with the 300000 ms of the definitions 200 seconds
    // remain.
    StartWith(R"(<witch_cinema start_time="1803902300" delta_time="60000" alredy_started="True" views_in_chain="2")"
              R"( total_views="7" last_open="1803900000" is_skipped="True"/>)");
    Cinema().OnWindowShown();
    // The per-video cooldown of the definitions applies to the saved timer.
    EXPECT_EQ(Saved("witch_cinema"),
              Text(R"(<witch_cinema start_time="1803902300" delta_time="300000" alredy_started="True" views_in_chain="2")"
                   R"( total_views="7" last_open="1803902400" is_skipped="True"/>)"));
    EXPECT_EQ(SecondsLeft(), 200);

    StartWith(R"(<witch_cinema start_time="soon" alredy_started="often" views_in_chain="x" last_open="never"/>)");
    Cinema().OnWindowClosed();
    EXPECT_EQ(Saved("witch_cinema"),
              Text(R"(<witch_cinema start_time=")" + NowText() + R"(" delta_time="300000" alredy_started="False")"
                   R"( views_in_chain="0" total_views="0" last_open="-62135596800" is_skipped="True"/>)"));
    // Ready although start_time is the present moment, since no chain has been started.
    EXPECT_TRUE(Cinema().TimerIsReady());
}

TEST_F(WitchCinemaControllerTest, WithoutAVariantOrItsConditionTheCinemaStaysClosedAndMissingStepsGiveALife) {
    Quenzal::Utils::Log::SetActiveTags({Quenzal::Utils::LogTag::Defs});
    UseDefs(R"(<levels><level id="a"/></levels>
        <maps><map id="m"><zones><zone id="z"><level id="a"/></zone></zones></map></maps>)");
    StartWith();
    EXPECT_FALSE(Cinema().CinemaIsReady());
    EXPECT_TRUE(Cinema().TimerIsReady());
    // Without a variant there is no reward list, so even index 0 falls back to a single life and
    // logs one error.
    const auto reward = Cinema().GetRewardInfo(0);
    EXPECT_EQ(reward.RewardType, RewardType::LIVE);
    EXPECT_EQ(reward.Count, 1);
    EXPECT_EQ(ErrorsLogged("Can't find WitchCinema reward with index 0"), 1u);

    UseCinemaDefs("");
    // Now the variant exists but level "a" is only ACTIVE, so the show condition alone keeps the
    // cinema closed.
    StartOn(3140000, R"(<progress><levels_progress id="a" state="ACTIVE" play_attempts="1"/>)"
                     R"(<player_progress current_map_id="m"/></progress>)");
    EXPECT_FALSE(Cinema().CinemaIsReady());
}

}  // namespace
}  // namespace StoryTesting
