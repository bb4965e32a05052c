/*
 * Checks how lives are lost, refilled over time, bought, and suspended while unlimited time runs.
 * Time moves only when a test sets the clock, and the controller reacts to it on the next frame,
 * so most steps are a clock change followed by one tick. Results are read from the controller,
 * from the events it fires, from the save file and from the recorded outlet calls.
 */
#include "state/lives/LivesController.h"

#include <gtest/gtest.h>

#include "events/records/StateEvents.h"
#include "tests/state/MetaStateTest.h"
#include "tests/state/SaveFiles.h"
#include "tests/support/HeardEvents.h"

namespace MetaTesting {
namespace {

using Testing::HeardEvents;
using StateTesting::ReadXml;

const DateTime kDay(2027, 3, 1);

// Content: 5 lives, one back every 30 minutes, a refill for 900 gold.
class LivesControllerTest : public MetaStateTest {
protected:
    // A profile started at `time`, with `drops` lives taken there.
    void StartAt(const DateTime& time, int drops = 0) {
        // The clock is set before the start, because a new profile takes its timer's start time
        // from it.
        SetClock(time);
        Start();
        for (int i = 0; i < drops; ++i) Lives().DropLive();
    }
    // The clock set to `time`, then one frame.
    void FrameAt(const DateTime& time) {
        SetClock(time);
        // The frame itself lasts 0 seconds, so only the clock decides how much time has passed.
        Tick(1, 0.0);
    }
    static DateTime At(int hour, int minute) { return kDay.AddHours(hour).AddMinutes(minute); }
};

TEST_F(LivesControllerTest, ANewProfileStartsFullWithARefillTimerOfTheDefinitionsPeriod) {
    StartAt(At(9, 0));
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_TRUE(Lives().IsMaxLives());
    EXPECT_EQ(Lives().LiveTimer(), TimeDelta::Zero);
    const pugi::xml_document save = ReadXml("save.xml");
    pugi::xml_node saved = save.child("root").child("lives");
    EXPECT_EQ(saved.attribute("start_time").as_llong(), Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(At(9, 0)));
    // The period is saved in milliseconds: 30 * 60 * 1000 = 1800000.
    EXPECT_STREQ(saved.attribute("delta_time").value(), "1800000");
    EXPECT_STREQ(saved.attribute("lives").value(), "5");
    EXPECT_STREQ(saved.attribute("unlimited").value(), "False");
    EXPECT_TRUE(saved.child("unlimited"));
}

TEST_F(LivesControllerTest, LivesComeBackOnePerPeriodAndPeriodsBeyondTheMaximumAreLost) {
    StartAt(At(10, 0), 2);  // the first drop at full lives starts the period at 10:00
    EXPECT_EQ(Lives().Lives(), 3);
    FrameAt(At(10, 29));
    EXPECT_EQ(Lives().Lives(), 3);
    EXPECT_EQ(Lives().LiveTimer(), TimeDelta::FromMin(1));

    FrameAt(At(10, 31));
    EXPECT_EQ(Lives().Lives(), 4);
    // The period moves on by whole steps from 10:00, not to the frame's time, so the minute
    // already past 10:30 counts towards the next life.
    EXPECT_EQ(Lives().GetState().LiveTimer.StartTime, At(10, 30));

    FrameAt(At(11, 45));  // two periods in one frame, one life missing
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_EQ(Lives().GetState().LiveTimer.StartTime, At(11, 30));
}

TEST_F(LivesControllerTest, ADropAtFullLivesStartsThePeriodThenAndARestartKeepsCounting) {
    StartAt(At(9, 0));
    // The timer created at 9:00 must not matter. The drop at 12:07 starts a new period, so 12:36
    // is 29 minutes in and still too early, and 12:38 is 31 minutes in, even across a restart.
    FrameAt(At(12, 7));
    Lives().DropLive();
    FrameAt(At(12, 36));
    EXPECT_EQ(Lives().Lives(), 4);

    SetClock(At(12, 38));
    Start();  // the saved timer is read back
    Tick(1, 0.0);
    EXPECT_EQ(Lives().Lives(), 5);
}

TEST_F(LivesControllerTest, AGivenBackLifeReturnsToTheCountBeforeTheDropAtOrOverTheMaximum) {
    struct Case {
        int extra;  // lives forced over the maximum first
        int start;
    };
    // At the maximum the count goes 5, 4, 5, and with two forced lives 7, 6, 7: giving back is not
    // capped at 5.
    for (const Case& c : {Case{0, 5}, Case{2, 7}}) {
        StartAt(At(9, 0));
        if (c.extra) Lives().ForceAddLive(c.extra);
        ASSERT_EQ(Lives().Lives(), c.start);
        Lives().DropLive();
        EXPECT_EQ(Lives().Lives(), c.start - 1);
        Lives().RestoreDroppedLive();
        EXPECT_EQ(Lives().Lives(), c.start) << c.start;
    }
}

TEST_F(LivesControllerTest, ForcedLivesGoOverTheMaximumButARewardedLifeOnlyUpToIt) {
    StartAt(At(9, 0), 1);
    HeardEvents<Quenzal::Events::Lives_CountChange> counts;
    Lives().ForceAddLive(3);
    EXPECT_EQ(Lives().Lives(), 7);
    EXPECT_FALSE(Lives().TryRestoreOneLive());
    // Forcing three lives at once fires a single event, 4 + 3 = 7, and the refused restore adds
    // none.
    ASSERT_EQ(counts.records.size(), 1u);
    EXPECT_EQ(counts.records[0].Lives, 7);

    Lives().DropLive();  // at 0 lives a drop keeps 0
    for (int i = 0; i < 10; ++i) Lives().DropLive();
    EXPECT_EQ(Lives().Lives(), 0);
    EXPECT_FALSE(Lives().IsEnoughLives());
    EXPECT_TRUE(Lives().TryRestoreOneLive());
    EXPECT_EQ(Lives().Lives(), 1);
}

// The frame's check tells the timer's listeners only when what they show
// changed: the refill timer's whole seconds, or the lives.
TEST_F(LivesControllerTest, TheTimerEventComesWhenTheShownSecondChangesNotEveryFrame) {
    StartAt(At(10, 0), 1);
    HeardEvents<Quenzal::Events::Lives_TimerChange> timers;
    struct Step {
        double seconds;  // after 10:00
        std::size_t heard;
    };
    // The first two frames show the same second as before and stay silent. The jump from 2 to 60
    // seconds is one change, so it brings one event and not 58.
    const Step steps[] = {{0, 0}, {0, 0}, {1, 1}, {1, 1}, {2, 2}, {60, 3}};
    for (const Step& step : steps) {
        FrameAt(At(10, 0).AddSeconds(step.seconds));
        EXPECT_EQ(timers.records.size(), step.heard) << step.seconds << " s";
    }
    Lives().DropLive();
    ASSERT_EQ(timers.records.size(), 4u) << "a change of lives tells at once";
    EXPECT_EQ(timers.records.back().Timer, Lives().LiveTimer());
}

// The spans add up to 60 + 30 = 90 minutes from 14:00, so 70 are left at 14:20. At exactly 15:30
// the lives are still unlimited, and one second later they are not.
TEST_F(LivesControllerTest, UnlimitedSpansAddUpFromTheFirstGrantAndFillTheLivesAtBothEnds) {
    StartAt(At(14, 0), 3);
    Lives().AddUnlimitedTime(TimeDelta::FromHours(1));
    EXPECT_EQ(Lives().Lives(), 5);
    FrameAt(At(14, 20));
    Lives().AddUnlimitedTime(TimeDelta::FromMin(30));
    Lives().DropLive();  // nothing is taken while unlimited
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_EQ(Lives().UnlimitedTimer(), TimeDelta::FromMin(70));

    FrameAt(At(15, 30));
    EXPECT_TRUE(Lives().IsUnlimited());
    FrameAt(At(15, 30).AddSeconds(1));
    EXPECT_FALSE(Lives().IsUnlimited());
    EXPECT_EQ(Lives().UnlimitedTimer(), TimeDelta::Zero);
    EXPECT_EQ(Lives().Lives(), 5);
}

TEST_F(LivesControllerTest, TheNotificationCountsWhatIsLeftOfTheRunningPeriod) {
    StartAt(At(10, 0), 3);
    ASSERT_FALSE(outlets.livesNotifications.empty());
    EXPECT_EQ(outlets.livesNotifications.back(), TimeDelta::FromMin(85));  // 30 + 30 + 30 - 5

    FrameAt(At(10, 10));
    Lives().ForceAddLive(1);  // 3 of 5, 20 minutes left of the running period
    // Two lives are missing: 20 minutes of the running period, 30 for the next one, less 5, gives
    // 45. With none missing only the -5 remains.
    EXPECT_EQ(outlets.livesNotifications.back(), TimeDelta::FromMin(45));

    Lives().RestoreAllLives();
    EXPECT_EQ(outlets.livesNotifications.back(), TimeDelta::FromMin(-5));
}

TEST_F(LivesControllerTest, ARefillIsBoughtOnlyWhenLivesAreMissingAndTheGoldCoversIt) {
    StartAt(At(9, 0));
    EXPECT_FALSE(Lives().TryBuyMaxLives());  // full

    Lives().DropLive();
    // One gold short of the price of 900, so the purchase is refused and neither lives nor gold
    // flows change.
    Balance().SetBalance(PriceInfo::FromHardCurrency(899));
    EXPECT_FALSE(Lives().TryBuyMaxLives());
    EXPECT_EQ(Lives().Lives(), 4);
    EXPECT_TRUE(outlets.goldFlows.empty());

    Balance().SetBalance(PriceInfo::FromHardCurrency(1000));
    EXPECT_TRUE(Lives().TryBuyMaxLives());
    EXPECT_EQ(Lives().Lives(), 5);
    EXPECT_EQ(Balance().GetHardCurrency(), 100);
    EXPECT_EQ(outlets.goldFlows, (std::vector<std::pair<int, std::string>>{{900, "lives"}}));
    EXPECT_EQ(outlets.goldFlowBalances, std::vector<int>{100}) << "reported after the spend";
}

}  // namespace
}  // namespace MetaTesting
