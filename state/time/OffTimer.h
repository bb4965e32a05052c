#pragma once
#include "core/utils/DateTime.h"
#include "core/xml/XmlRecords.h"
#include "common/TimeDelta.h"

namespace Quenzal::State::Common {

// A saved periodic timer on the game clock: a start and a period. Check()
// tells how many whole periods have gone by and moves the start on by them,
// so a feature that gains something per period calls it every frame:
//
//   timer.PostInit(refillPeriod);   // after loading: today's period, running phase kept
//   lives += timer.Check();         // every frame
//   ShowCountdown(timer.NextTickDelta());
//
// A period of zero or less leaves the timer idle. Without a time controller
// (before the game state exists) it reads the device clock and counts nothing.
class OffTimer {
public:
    // Starts now, idle.
    OffTimer();
    // Starts now.
    explicit OffTimer(TimeDelta deltaTime);
    OffTimer(Utils::DateTime startTime, TimeDelta deltaTime);
    // A new idle timer starting now.
    static OffTimer Zero() { return OffTimer(); }

    // The game clock (UTC), or the device's UTC time without a time controller.
    static Utils::DateTime CurrentTime();
    // The game clock on the device's local time, or the device's local time.
    static Utils::DateTime CurrentTimeZoneTime();
    // The clock this timer measures on.
    Utils::DateTime CurrentTimerTime() const;

    // "start_time" (whole Unix-style seconds of the timer's clock; a later
    // one than now becomes now) and "delta_time" (milliseconds within the
    // longest saved span); a missing or unreadable one keeps its value.
    OffTimer& Load(Utils::XmlUtils::XmlElement node);
    // The two attributes on `elem`; the start loses its fraction of a second.
    void Save(Utils::XmlUtils::XmlElement elem) const;

    // Imposes the period; an idle timer also starts now. A loaded period
    // longer than the imposed one is logged as repaired.
    void PostInit(TimeDelta deltaTime);
    void PostInit(Utils::DateTime startTime, TimeDelta deltaTime, bool useTimeZone);

    // A time controller exists and has a clock source.
    static bool IsAvailable();
    // Whole periods that ended strictly before now; the start moves on by them.
    int Check();
    // The same at `now`, read once from CurrentTimerTime() for several checks.
    int Check(Utils::DateTime now);
    // Time to the end of the current period; negative when overdue.
    TimeDelta NextTickDelta() const { return NextTickDelta(CurrentTimerTime()); }
    TimeDelta NextTickDelta(Utils::DateTime now) const;
    // The current period starts now.
    void ResetToCurrent() { StartTime = CurrentTimerTime(); }
    // A new period, the start kept.
    void UpdateDelta(TimeDelta newDelta) { DeltaTime = newDelta; }

    Utils::DateTime StartTime;
    TimeDelta DeltaTime;
    // Measure on the device's local clock; not saved.
    bool UseTimeZone = false;
};

}  // namespace Quenzal::State::Common
