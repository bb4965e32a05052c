/*
 * Tests a timer that keeps just a start time and a period, and works out from the clock how many
 * periods have ended. Tests set the clock, build a timer and ask it; a successful Check moves the
 * start on, so the same periods are not counted twice. The clock is the game's own while a time
 * controller exists and the device's otherwise, and a timer can also measure on local time.
 */
#include "state/time/OffTimer.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include <pugixml.hpp>

#include "core/utils/DateTime.h"
#include "core/utils/TimeUtils.h"
#include "tests/state/time/ClockTest.h"
#include "tests/support/EngineTest.h"

namespace ClockTesting {
namespace {

using Quenzal::State::Common::OffTimer;
using Quenzal::State::Common::TimeDelta;
using Quenzal::Utils::DateTime;

class OffTimerTest : public ClockTest {
protected:
    // Started here so that every test has a time controller; the last test takes it away again.
    OffTimerTest() { Start(); }

    // The device clock, and so the game clock before the SDK answers, at `now`.
    void SetNow(const DateTime& now) {
        // The timestamp holds whole seconds, so the remaining ticks are added as a fraction.
        // Without them, a millisecond past 09:10 would look like exactly 09:10 and count no
        // period.
        clock().Set(static_cast<double>(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(now)) +
                    static_cast<double>(now.Ticks() % DateTime::TicksPerSecond) / DateTime::TicksPerSecond);
    }
};

const DateTime kNine(2024, 3, 10, 9, 0);
const TimeDelta kTenMinutes = TimeDelta::FromMin(10);

TEST_F(OffTimerTest, CountsWholePeriodsEndedStrictlyBeforeNowAndMovesTheStartOnByThem) {
    struct Case {
        const char* what;
        DateTime now;
        int periods;
        DateTime startAfter;
    };
    // From 09:00 to 09:35 three periods of ten minutes have ended, so the start moves to 09:30 and
    // the last 5 minutes stay in progress. At exactly 09:10 the first period does not count yet.
    const std::vector<Case> cases = {
        {"09:35", DateTime(2024, 3, 10, 9, 35), 3, DateTime(2024, 3, 10, 9, 30)},
        {"exactly 09:10", DateTime(2024, 3, 10, 9, 10), 0, kNine},
        {"09:10 and a millisecond", DateTime(2024, 3, 10, 9, 10, 0, 1), 1, DateTime(2024, 3, 10, 9, 10)},
        {"before the start", DateTime(2024, 3, 10, 8, 0), 0, kNine},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        OffTimer timer(kNine, kTenMinutes);
        EXPECT_EQ(timer.Check(), c.periods) << c.what;
        EXPECT_EQ(timer.StartTime, c.startAfter) << c.what;
        EXPECT_EQ(timer.Check(), 0) << c.what << ", asked again";
    }

    // Tests the same edge to a single tick, starting from the timer's own reading so that rounding
    // in SetNow cannot blur it.
    const DateTime now = OffTimer::CurrentTime();
    const std::int64_t period = kTenMinutes.Span().count();
    EXPECT_EQ(OffTimer(now.AddTicks(-period), kTenMinutes).Check(), 0);
    EXPECT_EQ(OffTimer(now.AddTicks(-period - 1), kTenMinutes).Check(), 1);
}

TEST_F(OffTimerTest, ATimerWithoutAPositivePeriodIsIdle) {
    SetNow(DateTime(2024, 3, 10, 12, 0));
    // 9,999 ticks are just under the 10,000 of a millisecond, so that period counts as none.
    for (const TimeDelta period : {TimeDelta::Zero, TimeDelta::FromMin(-10), TimeDelta::FromSpan(TimeDelta::Ticks(9'999))}) {
        OffTimer timer(kNine, period);
        EXPECT_EQ(timer.Check(), 0) << period.ToString();
        EXPECT_EQ(timer.StartTime, kNine) << period.ToString();
    }
}

TEST_F(OffTimerTest, ALongOverdueTimerIsCountedInOneStepWithinTheCountsRange) {
    SetNow(DateTime(2024, 3, 10, 9, 0));
    // Over four years hold far more milliseconds than an int can count. The result stops at
    // INT_MAX, and the start moves on by just that many periods, so the rest is still due.
    OffTimer timer(DateTime(2020, 1, 1), TimeDelta::FromMsLong(1));
    EXPECT_EQ(timer.Check(), INT_MAX);
    EXPECT_EQ(timer.StartTime, DateTime(2020, 1, 1).AddTicks(std::int64_t{INT_MAX} * 10'000));
}

TEST_F(OffTimerTest, NextTickIsTheRestOfThePeriodAndNegativeWhenOverdue) {
    SetNow(DateTime(2024, 3, 10, 9, 4));
    EXPECT_EQ(OffTimer(kNine, kTenMinutes).NextTickDelta(), TimeDelta::FromMin(6));
    SetNow(DateTime(2024, 3, 10, 9, 12));
    EXPECT_EQ(OffTimer(kNine, kTenMinutes).NextTickDelta(), TimeDelta::FromMin(-2));
    // With a period of zero, what remains is simply minus the 12 minutes since the start.
    EXPECT_EQ(OffTimer(kNine, TimeDelta::Zero).NextTickDelta(), TimeDelta::FromMin(-12));
}

TEST_F(OffTimerTest, PostInitKeepsARunningPhaseAndStartsAnIdleTimerNow) {
    const DateTime now(2024, 3, 10, 9, 25);
    SetNow(now);
    OffTimer running(kNine, kTenMinutes);
    // A running timer takes the new length but keeps its start of 09:00. The idle one below has no
    // phase to keep, so it starts at the current time.
    running.PostInit(TimeDelta::FromMin(30));
    EXPECT_EQ(running.StartTime, kNine);
    EXPECT_EQ(running.DeltaTime, TimeDelta::FromMin(30));

    OffTimer idle(kNine, TimeDelta::Zero);
    idle.PostInit(TimeDelta::FromMin(30));
    EXPECT_EQ(idle.StartTime, now);
    EXPECT_EQ(OffTimer::Zero().StartTime, now);
}

TEST_F(OffTimerTest, SavedStartLosesItsFractionOfASecondAndMissingAttributesKeepTheirValues) {
    SetNow(kNine);
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("timer");
    // The 900 milliseconds are lost in the saved start, which is why the loaded timer equals
    // kNine. The period is saved in milliseconds.
    OffTimer(DateTime(2024, 3, 10, 9, 0, 0, 900), kTenMinutes).Save(element);
    EXPECT_STREQ(element.attribute("delta_time").value(), "600000");

    OffTimer loaded(DateTime(2000, 1, 1), TimeDelta::Zero);
    // Set before loading to show that Load leaves this flag as it was.
    loaded.UseTimeZone = true;
    EXPECT_EQ(&loaded.Load(element), &loaded);
    EXPECT_EQ(loaded.StartTime, kNine);
    EXPECT_EQ(loaded.DeltaTime, kTenMinutes);
    EXPECT_TRUE(loaded.UseTimeZone);

    pugi::xml_document broken;
    // A start time that cannot be read is treated like the absent period: both keep the values the
    // timer already had.
    broken.load_string("<timer start_time='later' />");
    OffTimer kept(kNine, kTenMinutes);
    kept.Load(broken.first_child());
    EXPECT_EQ(kept.StartTime, kNine);
    EXPECT_EQ(kept.DeltaTime, kTenMinutes);
}

TEST_F(OffTimerTest, ATimeZoneTimerMeasuresOnTheLocalClock) {
    SetNow(DateTime(2024, 3, 10, 9, 35));
    // An offset of 5:30 turns 09:35 into 15:05 local time, 5 minutes into the period. Another 6
    // minutes make 11, and one period has ended.
    clock().SetOffset(5 * 3600 + 1800);
    OffTimer timer;
    timer.PostInit(DateTime(2024, 3, 10, 15, 0), kTenMinutes, true);
    EXPECT_EQ(timer.CurrentTimerTime(), DateTime(2024, 3, 10, 15, 5));
    EXPECT_EQ(timer.Check(), 0);
    clock().Advance(6 * 60);
    EXPECT_EQ(timer.Check(), 1);
}

TEST_F(OffTimerTest, WithoutATimeControllerItReadsTheDeviceClockAndCountsNothing) {
    state.reset();
    SetNow(DateTime(2024, 3, 10, 9, 35));
    clock().SetOffset(3600);
    EXPECT_FALSE(OffTimer::IsAvailable());
    EXPECT_EQ(OffTimer::CurrentTime(), DateTime(2024, 3, 10, 9, 35));
    EXPECT_EQ(OffTimer::CurrentTimeZoneTime(), DateTime(2024, 3, 10, 10, 35));
    OffTimer overdue(kNine, kTenMinutes);
    // 35 minutes have passed, but nothing is counted and the start stays put, so the ended periods
    // are not used up.
    EXPECT_EQ(overdue.Check(), 0);
    EXPECT_EQ(overdue.StartTime, kNine);
}

}  // namespace
}  // namespace ClockTesting
