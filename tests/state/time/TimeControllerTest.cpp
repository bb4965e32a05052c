/*
 * Tests the game clock with a device clock and an SDK that the test drives by hand, so every
 * expected time can be worked out exactly. Most tests set the clock or write a save file, call
 * Start, let time pass with Tick, then compare the controller's values with the save element read
 * back from disk. The order matters: whatever a load should see, such as the zone offset or the
 * saved attributes, has to be in place before Start. Releasing the state and starting again stands
 * for a restart of the game.
 */
#include "state/time/TimeController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/utils/DateTime.h"
#include "core/utils/TimeUtils.h"
#include "platform/Application.h"
#include "state/time/OffTimer.h"
#include "state/locale/LocaleController.h"
#include "tests/state/SaveFiles.h"
#include "tests/state/time/ClockTest.h"

namespace ClockTesting {
namespace {

using Engine::SystemLanguage;
using Quenzal::State::LocaleController;
using Quenzal::State::StateController;
using Quenzal::State::Common::OffTimer;
using Quenzal::State::Common::TimeDelta;
using Quenzal::Utils::DateTime;
using StateTesting::ReadXml;
using StateTesting::SaveText;
using StateTesting::WriteFile;

constexpr int kHour = 3600;

// The debug operations are open while it lives.
struct DevelopmentBuild {
    // The flag belongs to the application and not to a test, so it is paired with the destructor:
    // the flag is cleared even when a failed ASSERT leaves the test early, and later tests begin
    // with the debug operations closed.
    DevelopmentBuild() { Engine::Application::SetDevelopmentBuild(true); }
    ~DevelopmentBuild() { Engine::Application::SetDevelopmentBuild(false); }
};

// A double, so that a test can add a fraction of a second before setting the clock, as the install
// date test does with 0.7.
double UnixOf(const DateTime& date) {
    return static_cast<double>(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(date));
}

DateTime FromUnix(double seconds) { return Quenzal::Utils::TimeUtils::ConvertFromUnixTimestamp(seconds); }

// The time element of the save file as it is now.
pugi::xml_document SavedTime() {
    // The element is copied into a document of its own, so the result does not depend on how long
    // the parsed file lives. The copy sits below the document root, which is why callers ask for
    // child("time") once more. With no such element the document stays empty and attributes read
    // as 0 or "".
    pugi::xml_document document;
    document.append_copy(ReadXml("save.xml").child("root").child("time"));
    return document;
}

using TimeControllerTest = ClockTest;

TEST_F(TimeControllerTest, FollowsTheDeviceClockUntilTheSdkAnswersThenTheServerTimeOnTheRealTimeCounter) {
    Start();
    DevelopmentBuild development;
    // The debug minute shows which values include the offset: 60 s have to appear in the
    // interpolated, server and cached times below, but not in the clean one.
    Time().AddMinutes(1);
    clock().Set(1'800'000'000.0);
    EXPECT_FALSE(Time().IsAvailable());
    EXPECT_TRUE(Time().IsUnavailable());
    EXPECT_EQ(Time().InterpolatedTime(), DateTime::UtcNow().AddSeconds(60));
    DateTime cached;
    EXPECT_FALSE(Time().TryGetCachedNetworkTime(cached));

    Sdk().SetServerTimeKnown(true);
    Tick(1, 1.0);  // the first retry, a second after the request at start-up
    // The device clock stood at 1800000000 and the tick moved it on by one second, so this is the
    // time at which the request was answered.
    const DateTime answer = FromUnix(1'800'000'001);
    ASSERT_TRUE(Time().IsAvailable());

    clock().Set(1'900'000'000.0);  // the device clock jumps; the game clock does not
    Tick(1, 2.5);
    // Without the offset the clock stands 2.5 s after the answer, the length of the tick; with it,
    // 62.5 s. ServerTime stays at the answer itself plus the 60 s. The jump of 100 million seconds
    // on the device clock appears in none of them.
    EXPECT_EQ(Time().InterpolatedTime(), answer.AddSeconds(62.5));
    EXPECT_EQ(Time().CleanInterpolatedTime(), answer.AddSeconds(2.5));
    EXPECT_EQ(Time().ServerTime(), answer.AddSeconds(60));
    EXPECT_TRUE(Time().TryGetCachedNetworkTime(cached));
    EXPECT_EQ(cached, answer.AddSeconds(62.5));
}

TEST_F(TimeControllerTest, AsksAgainAtLeastASecondAfterTheLastUnansweredRequestAndNeverAfterAnAnswer) {
    Start();
    Sdk().SetServerTimeKnown(true);
    Tick(2, 0.4);  // 0.8 s after the request at start-up
    EXPECT_FALSE(Time().IsAvailable());
    Tick(1, 0.4);  // 1.2 s
    EXPECT_TRUE(Time().IsAvailable());

    // Once answered, the controller no longer depends on the SDK: five more seconds, enough for
    // several retries, leave the time available.
    Sdk().Reset();
    Tick(5, 1.0);
    EXPECT_TRUE(Time().IsAvailable());
}

TEST_F(TimeControllerTest, RetriesAreSpacedFromTheLastFailure) {
    Start();
    Tick(3, 0.4);  // fails again at 1.2 s
    // The answer becomes possible only after the failure at 1.2 s. If retries were spaced from the
    // start-up request, the tick at 2.0 s would already get it; spaced from the failure, it comes
    // at 2.4 s.
    Sdk().SetServerTimeKnown(true);
    Tick(2, 0.4);  // 2.0 s: only 0.8 s after that failure
    EXPECT_FALSE(Time().IsAvailable());
    Tick(1, 0.4);
    EXPECT_TRUE(Time().IsAvailable());
}

TEST_F(TimeControllerTest, NextLocalMidnightFallsAtLocalMidnightInEveryZone) {
    struct Case {
        const char* zone;
        int offsetSeconds;
        DateTime utcNow;
        int hoursOffset;       // as the save records it
        DateTime midnightUtc;  // the next local midnight
    };
    // The recorded hours are rounded with halves to the even neighbour: 5.5 gives 6, 4.5 gives 4
    // and -9.5 gives -10. Midnight has to use the exact offset instead. At +5:30, 12:00 UTC is
    // 17:30 local, so midnight is 6.5 h away at 18:30 UTC; the rounded 6 would give 18:00. The -12
    // row stands exactly on local midnight and expects the following one, a full day later.
    const std::vector<Case> cases = {
        {"+5:30", 5 * kHour + 1800, DateTime(2024, 3, 10, 12, 0), 6, DateTime(2024, 3, 10, 18, 30)},
        {"+5:30 after local midnight", 5 * kHour + 1800, DateTime(2024, 3, 10, 20, 0), 6,
         DateTime(2024, 3, 11, 18, 30)},
        {"+4:30", 4 * kHour + 1800, DateTime(2024, 3, 10, 12, 0), 4, DateTime(2024, 3, 10, 19, 30)},
        {"-9:30", -(9 * kHour + 1800), DateTime(2024, 3, 10, 12, 0), -10, DateTime(2024, 3, 11, 9, 30)},
        {"UTC", 0, DateTime(2024, 3, 10, 12, 0), 0, DateTime(2024, 3, 11)},
        {"+14", 14 * kHour, DateTime(2024, 3, 10, 12, 0), 14, DateTime(2024, 3, 11, 10, 0)},
        {"-12", -12 * kHour, DateTime(2024, 3, 10, 12, 0), -12, DateTime(2024, 3, 11, 12, 0)},
    };
    Start();
    for (const auto& c : cases) {
        // One Start serves all rows: the zone values are expected to follow the clock and its
        // offset at once, with no tick or reload between.
        clock().Set(UnixOf(c.utcNow));
        clock().SetOffset(c.offsetSeconds);
        EXPECT_EQ(Time().TimeZoneHoursOffset(), c.hoursOffset) << c.zone;
        EXPECT_EQ(Time().TimeZoneTime(), c.utcNow.AddSeconds(c.offsetSeconds)) << c.zone;
        EXPECT_EQ(Time().TimeZoneNextMidnight(), c.midnightUtc) << c.zone;
        EXPECT_EQ(Time().UtcNextMidnight(), c.utcNow.Date().AddDays(1)) << c.zone;
    }
}

TEST_F(TimeControllerTest, DaysAreWholeDaysSinceTheOriginOnEitherClock) {
    Start();
    clock().Set(UnixOf(DateTime(2024, 3, 10, 22, 0)));
    clock().SetOffset(3 * kHour);
    // 10 March 2024 is day 19792 counted from 1 January 1970. At 22:00 UTC with +3 h it is already
    // 01:00 on the 11th locally, so the local count is one higher.
    EXPECT_EQ(Time().InterpolatedDay(), 19792);
    EXPECT_EQ(Time().TimeZoneInterpolatedDay(), 19793);
}

TEST_F(TimeControllerTest, ALoadRecordsTheZoneOffsetOnceAndCountsTheSession) {
    struct Case {
        int stateVersion;
        const char* element;
        int zoneOffsetSeconds;
        int sessions;
        int localOffset;  // whole hours, halves to the even neighbour
    };
    // The pair around version 3139000 marks the boundary for the counter: from that version on 5
    // becomes 6, while one version lower the saved 5 is dropped and the result is 2. The 3140000
    // row already has its offset recorded, so 7 stays although the device is at +3.
    const std::vector<Case> cases = {
        {3139000, "<time session_counter='5'/>", 3 * kHour, 6, 3},
        {3138999, "<time session_counter='5'/>", 3 * kHour, 2, 3},
        {3140000, "<time session_counter='5' local_offset='7' inited_local_offset='True'/>", 3 * kHour, 6, 7},
        {3139000, "<time session_counter='5'/>", 5 * kHour + 1800, 6, 6},
        {3139000, "<time session_counter='5'/>", 4 * kHour + 1800, 6, 4},
        // A counter at its maximum stays there instead of overflowing.
        {3139000, "<time session_counter='2147483647'/>", 3 * kHour, 2147483647, 3},
    };
    for (const auto& c : cases) {
        // Set before Start, because the offset is recorded during the load.
        clock().SetOffset(c.zoneOffsetSeconds);
        WriteFile("save.xml", "<root client='2000001' version='1' state_version='" +
                                  std::to_string(c.stateVersion) + "'>" + c.element + "</root>");
        Start();
        EXPECT_EQ(Time().SessionCountValue(), c.sessions) << c.element;
        EXPECT_EQ(Time().GetState().LocalOffset, c.localOffset) << c.element;
        EXPECT_TRUE(Time().GetState().InitedLocalOffset) << c.element;
        // The start-up passes write what the load changed.
        const pugi::xml_document saved = SavedTime();
        EXPECT_EQ(saved.child("time").attribute("session_counter").as_int(), c.sessions) << c.element;
        EXPECT_STREQ(saved.child("time").attribute("inited_local_offset").value(), "True") << c.element;
        EXPECT_EQ(saved.child("time").attribute("local_offset").as_int(), c.localOffset) << c.element;
        // The state is released before the next row writes its file, so that row is loaded from
        // disk and not from what this one left in memory.
        state.reset();
    }
}

TEST_F(TimeControllerTest, AFreshInstallCountsOneSessionAndDatesTheInstallAtTheFirstSave) {
    clock().Set(UnixOf(DateTime(2024, 3, 10, 12, 0)) + 0.7);
    clock().SetOffset(2 * kHour);
    Start();
    EXPECT_EQ(Time().SessionCountValue(), 1);
    // The install date is local time, 12:00 UTC plus two hours, and keeps its 0.7 s while the game
    // runs. The save holds whole seconds, so after the restart below the same date reads 14:00:00
    // exactly.
    EXPECT_EQ(Time().GetInstallDate(), DateTime(2024, 3, 10, 14, 0, 0, 700));
    const pugi::xml_document saved = SavedTime();
    EXPECT_EQ(saved.child("time").attribute("install_date").as_llong(), UnixOf(DateTime(2024, 3, 10, 14, 0)));
    // With no save to load, nothing has recorded the zone offset yet. The second start loads one,
    // and that is when LocalOffset becomes 2.
    EXPECT_STREQ(saved.child("time").attribute("inited_local_offset").value(), "False");

    state.reset();
    clock().Advance(3 * 86400.0);
    Start();
    EXPECT_EQ(Time().SessionCountValue(), 2);
    EXPECT_EQ(Time().GetInstallDate(), DateTime(2024, 3, 10, 14, 0));
    EXPECT_EQ(Time().GetTotalDaysInGame(), 3);
    EXPECT_EQ(Time().GetState().LocalOffset, 2);
}

TEST_F(TimeControllerTest, PlayTimeAddsTheRealTimeBetweenSavesAcrossRestarts) {
    Start();
    Tick(10, 1.0);
    ASSERT_TRUE(state->Save());
    EXPECT_STREQ(SavedTime().child("time").attribute("use_time").value(), "00:00:10");
    EXPECT_EQ(Time().TimeSinceInstall_UseTime(), TimeDelta::FromSec(10));

    state.reset();
    Restart();
    Start();
    Tick(4, 0.5);
    // The session's own time begins at zero again, 4 x 0.5 s = 2 s, while the saved total goes on
    // from the first run: 10 s + 2 s = 12 s.
    EXPECT_EQ(Time().GetSessionUseTime(), TimeDelta::FromSec(2));
    ASSERT_TRUE(state->Save());
    EXPECT_STREQ(SavedTime().child("time").attribute("use_time").value(), "00:00:12");
}

TEST_F(TimeControllerTest, UnreadablePlayTimeCountsAsNone) {
    WriteFile("save.xml", SaveText("<time use_time='ten minutes' rage_quit_count='4'/>"));
    Start();
    // The broken attribute costs only itself: the rage quit count beside it is still read.
    EXPECT_TRUE(Time().TimeSinceInstall_UseTime().IsZero());
    EXPECT_EQ(Time().GetRageQuitCountValue(), 4);
}

TEST_F(TimeControllerTest, ARageQuitCountAtItsMaximumStaysThere) {
    WriteFile("save.xml", SaveText("<time rage_quit_count='2147483647'/>"));
    Start();
    Time().RegisterRageQuit();
    EXPECT_EQ(Time().GetRageQuitCountValue(), 2147483647);
    EXPECT_EQ(SavedTime().child("time").attribute("rage_quit_count").as_int(), 2147483647);
}

TEST_F(TimeControllerTest, TheDebugOffsetMovesEveryClockValueAndIsSaved) {
    Start();
    DevelopmentBuild development;
    OffTimer halfDays(TimeDelta::FromHours(12));
    const DateTime before = Time().InterpolatedTime();

    Time().AddDays(1);
    // Moving the clock by a day also counts a session, from the 1 of a fresh install to 2.
    EXPECT_EQ(Time().SessionCountValue(), 2);
    EXPECT_EQ(Time().TimeCheatOffsetInSeconds(), 86400);
    EXPECT_EQ(Time().InterpolatedTime(), before.AddDays(1));
    EXPECT_EQ(halfDays.Check(), 1);  // the second half-day ends exactly now: not yet counted

    // Registering a rage quit writes the save by itself, which carries the debug offset to disk
    // along with the count; the test makes no Save call.
    Time().RegisterRageQuit();
    const pugi::xml_document saved = SavedTime();
    EXPECT_EQ(saved.child("time").attribute("time_cheat_offset").as_int(), 86400);
    EXPECT_EQ(saved.child("time").attribute("rage_quit_count").as_int(), 1);
}

TEST_F(TimeControllerTest, OutsideADevelopmentBuildTheDebugOffsetStaysAndASavedOneIsIgnored) {
    WriteFile("save.xml", SaveText("<time time_cheat_offset='60'/>"));
    Start();
    const DateTime before = Time().InterpolatedTime();
    Time().AddDays(1);
    Time().AddHours(2);
    Time().SetTimeCheatOffsetInSeconds(0);
    EXPECT_EQ(Time().TimeCheatOffsetInSeconds(), 0);
    EXPECT_TRUE(LoggedContaining("time_cheat_offset=\"60\" ignored outside a development build"));
    // A refused AddDays must not count a session either, or this would be 3.
    EXPECT_EQ(Time().SessionCountValue(), 2);  // this start's session only
    EXPECT_EQ(Time().InterpolatedTime(), before);
    EXPECT_TRUE(LoggedContaining("TimeController. The time offset is a development operation"));
}

TEST_F(TimeControllerTest, CountdownTextsPickDaysHoursOrMinutes) {
    struct Case {
        TimeDelta span;
        const char* english;
    };
    // From 48 h on the text counts days and a started day is a whole one: 49 h 10 min is 3 d,
    // exactly 48 h is 2 d. Below that it shows hours with minutes, and under an hour minutes with
    // seconds. A span already past is not cut to zero; its seconds keep their sign.
    const std::vector<Case> cases = {
        {TimeDelta::FromMin(49 * 60 + 10), "3 d"},
        {TimeDelta::FromHours(48), "2 d"},
        {TimeDelta::FromMin(47 * 60 + 59), "47 h 59 min"},
        {TimeDelta::FromSec(5 * 60 + 7), "5 min 7 s"},
        {TimeDelta::FromSec(-30), "0 min -30 s"},
    };
    Start();
    auto& locale = *StateController<LocaleController>::Instance();
    locale.SetCurrentLocale(SystemLanguage::English);
    for (const auto& c : cases) EXPECT_EQ(Time().ConvertTime(c.span), c.english) << c.span.ToString();

    // The same span again, since the text has to follow a change of language without a new start.
    locale.SetCurrentLocale(SystemLanguage::Russian);
    EXPECT_EQ(Time().ConvertTime(TimeDelta::FromMin(49 * 60 + 10)), "3 дн.");
}

}  // namespace
}  // namespace ClockTesting
