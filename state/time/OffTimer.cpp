/*
 * Counts the whole periods that have passed since a stored start, on the game clock when a
 * TimeController exists. Load or a constructor sets the start and period, PostInit then imposes
 * the period, and Check pays out finished periods by moving the start forward. StartTime must be
 * on the clock that UseTimeZone selects, since Check and NextTickDelta subtract one from the
 * other.
 */
#include "state/time/OffTimer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>

#include "core/logging/Log.h"
#include "core/xml/XmlAttributes.h"
#include "state/SavedAttr.h"
#include "state/time/TimeController.h"

namespace Quenzal::State::Common {

namespace {

using Utils::DateTime;

const TimeController* Clock() { return StateController<TimeController>::Instance(); }

// a + b, held at the limits of the type instead of overflowing.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // Moving b to the other side keeps the test itself from overflowing: max - b is in range for a
    // positive b, as is min - b for a negative one.
    if (b > 0 && a > max - b) return max;
    if (b < 0 && a < min - b) return min;
    return a + b;
}

}  // namespace

OffTimer::OffTimer() : OffTimer(TimeDelta::Zero) {}

OffTimer::OffTimer(TimeDelta deltaTime) : OffTimer(CurrentTime(), deltaTime) {}

OffTimer::OffTimer(DateTime startTime, TimeDelta deltaTime) : StartTime(startTime), DeltaTime(deltaTime) {}

DateTime OffTimer::CurrentTime() { return Clock() ? Clock()->InterpolatedTime() : DateTime::UtcNow(); }

DateTime OffTimer::CurrentTimeZoneTime() { return Clock() ? Clock()->TimeZoneTime() : DateTime::Now(); }

DateTime OffTimer::CurrentTimerTime() const { return UseTimeZone ? CurrentTimeZoneTime() : CurrentTime(); }

OffTimer& OffTimer::Load(Utils::XmlUtils::XmlElement node) {
    StartTime = Velmoran::State::ReadSavedTime(node, "start_time", StartTime, "OffTimer");
    DeltaTime = Velmoran::State::ReadSavedSpan(node, "delta_time", DeltaTime, "OffTimer");
    return *this;
}

void OffTimer::Save(Utils::XmlUtils::XmlElement elem) const {
    Utils::XmlUtils::AddAttrValue(elem, "start_time", StartTime);
    Utils::XmlUtils::AddAttrValue(elem, "delta_time", DeltaTime);
}

void OffTimer::PostInit(TimeDelta deltaTime) {
    // This has to come before DeltaTime is overwritten, because a zero period is what marks the
    // timer as idle here.
    if (DeltaTime.IsZero()) StartTime = CurrentTimerTime();
    // A shorter saved period is an older build's; a longer one no build gave.
    if (DeltaTime > deltaTime)
        Utils::Log::TraceErrorFormat(Utils::LogTag::State,
                                     "OffTimer. Saved delta_time=\"{0}\" is longer than the period of the "
                                     "definitions, {1} used",
                                     DeltaTime.MsLong(), deltaTime.MsLong());
    DeltaTime = deltaTime;
}

void OffTimer::PostInit(DateTime startTime, TimeDelta deltaTime, bool useTimeZone) {
    StartTime = startTime;
    DeltaTime = deltaTime;
    UseTimeZone = useTimeZone;
}

bool OffTimer::IsAvailable() { return Clock() && (Clock()->IsAvailable() || Clock()->IsUnavailable()); }

// The periods are counted by one division: n is the largest count with
// StartTime + n * period strictly before now.
int OffTimer::Check() {
    if (!IsAvailable() || DeltaTime.MsLong() <= 0) return 0;
    return Check(CurrentTimerTime());
}

int OffTimer::Check(DateTime now) {
    if (!IsAvailable() || DeltaTime.MsLong() <= 0) return 0;
    const std::int64_t period = DeltaTime.Span().count();
    const std::int64_t elapsed = now - StartTime;
    if (elapsed <= period) return 0;
    // With a period of 10 ticks, 30 elapsed give 29 / 10 = 2 periods and 31 give 3. Periods above
    // INT_MAX are not lost: the start moves on only by those returned, so a later check counts the
    // rest.
    const std::int64_t periods = std::min<std::int64_t>((elapsed - 1) / period, INT_MAX);
    StartTime = StartTime.AddTicks(periods * period);
    return static_cast<int>(periods);
}

TimeDelta OffTimer::NextTickDelta(DateTime now) const {
    // Ten minutes into a period of thirty this is -10 + 30, so twenty minutes are left.
    const std::int64_t untilStart = StartTime - now;
    return TimeDelta::FromSpan(TimeDelta::Ticks(SaturatingAdd(untilStart, DeltaTime.Span().count())));
}

}  // namespace Quenzal::State::Common
