/*
 * Derives the game's clock values from a time source and keeps saved usage counters beside them.
 * Local time, day numbers and midnights build on InterpolatedTime, which adds the debug offset to
 * the source, so they shift with that offset too. Load restores the state and counts the session,
 * Update lets the source retry, and Save first adds the play time since it was last measured. The
 * methods that change a counter or the offset call the owner's Save right after.
 */
#include "state/time/TimeController.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/logging/Log.h"
#include "core/utils/CounterUtils.h"
#include "core/utils/Saturating.h"
#include "core/utils/TimeUtils.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "state/GameState.h"
#include "state/locale/LocaleController.h"
#include "state/time/PallixTimeCtrl.h"

namespace Quenzal::State {

namespace {

using Common::TimeDelta;
using Utils::DateTime;

// Saves written before 3.13.90 did not count sessions: they start again at 2.
constexpr int SessionCounterSinceVersion = 3139000;

// To the nearest integer, halves to the even neighbour.
int RoundHalfToEven(double value) {
    const double nearest = std::round(value);
    // std::round takes halves away from zero, so they are rounded at half size and doubled: 4.5
    // gives 2 * round(2.25) = 4, and 5.5 gives 2 * round(2.75) = 6.
    if (std::abs(value - std::trunc(value)) == 0.5) return static_cast<int>(2 * std::round(value / 2));
    return static_cast<int>(nearest);
}

// Engine seconds as a span of whole milliseconds.
TimeDelta SpanOfSeconds(double seconds) { return TimeDelta::FromMsLong(std::llround(seconds * 1000)); }

}  // namespace

TimeController::TimeController(GameState& owner)
    : StateController(owner), timeCtrl_(std::make_unique<Velmoran::State::PallixTimeCtrl>()) {}

TimeController::~TimeController() = default;

void TimeController::Load(pugi::xml_node node) {
    state_.Load(node);
    // The offset is a development control: a release build never runs on a
    // saved one (a save with a day's offset would otherwise refill lives).
    if (state_.TimeCheatOffset != 0 && !Engine::Application::IsDevelopmentBuild()) {
        Utils::Log::TraceErrorFormat(Utils::LogTag::State,
                                     "TimeController. Load. time_cheat_offset=\"{0}\" ignored outside a development build",
                                     state_.TimeCheatOffset);
        state_.TimeCheatOffset = 0;
    }
    // The zone offset is recorded once, on the first load without one; later loads keep it even if
    // the device has changed zones.
    if (!state_.InitedLocalOffset) {
        state_.LocalOffset = TimeZoneHoursOffset();
        state_.InitedLocalOffset = true;
        Owner().Save();
    }
    if (Owner().Version < SessionCounterSinceVersion)
        MigrateSessionCounter();
    else
        RegisterSession();
    // Play time is measured from this point, so the next AddUseTime leaves out what the counter
    // showed before the load.
    lastSaveTime_ = Engine::Time::RealtimeSinceStartup();
}

void TimeController::Save(pugi::xml_node elem) {
    AddUseTime();
    // The first save fixes the install date in device local time, which is why GetTotalDaysInGame
    // compares it with TimeZoneTime.
    if (!state_.InstallDate) state_.InstallDate = DateTime::Now();
    state_.Save(elem);
}

void TimeController::Update() { timeCtrl_->Update(); }

void TimeController::AddUseTime() {
    const double now = Engine::Time::RealtimeSinceStartup();
    state_.UseTime = state_.UseTime + SpanOfSeconds(now - lastSaveTime_);
    // Moving the mark keeps repeated saves from counting time twice: after a save at 100 s, one at
    // 130 s adds only 30 s.
    lastSaveTime_ = now;
}

DateTime TimeController::InterpolatedTime() const {
    return timeCtrl_->InterpolatedTime().AddSeconds(state_.TimeCheatOffset);
}

DateTime TimeController::ServerTime() const { return timeCtrl_->ServerTime().AddSeconds(state_.TimeCheatOffset); }

bool TimeController::TryGetCachedNetworkTime(DateTime& time) const {
    // The time is written even when the result is false; it then rests on the device clock.
    time = InterpolatedTime();
    return IsAvailable();
}

std::int64_t TimeController::TimeZoneOffsetTicks() {
    return static_cast<std::int64_t>(Engine::Time::LocalUtcOffsetSeconds()) * DateTime::TicksPerSecond;
}

int TimeController::TimeZoneHoursOffset() const {
    return RoundHalfToEven(Engine::Time::LocalUtcOffsetSeconds() / 3600.0);
}

DateTime TimeController::TimeZoneTime() const { return InterpolatedTime().AddTicks(TimeZoneOffsetTicks()); }

// Measured with the zone's real offset: a zone of +5:30 has its midnight at
// 00:00 local, not half an hour before.
DateTime TimeController::TimeZoneNextMidnight() const {
    const std::int64_t offset = TimeZoneOffsetTicks();
    // At 20:00 UTC on the 1st with +5:30 it is 01:30 on the 2nd locally; the next local midnight
    // starts the 3rd, and taking the offset off again gives 18:30 UTC on the 2nd.
    return InterpolatedTime().AddTicks(offset).Date().AddDays(1).AddTicks(-offset);
}

DateTime TimeController::UtcNextMidnight() const { return InterpolatedTime().Date().AddDays(1); }

std::int32_t TimeController::InterpolatedDay() const { return Utils::TimeUtils::GetDateTimeDay(InterpolatedTime()); }

std::int32_t TimeController::TimeZoneInterpolatedDay() const {
    return Utils::TimeUtils::GetDateTimeDay(TimeZoneTime());
}

DateTime TimeController::GetInstallDate() const { return state_.InstallDate.value_or(DateTime()); }

TimeDelta TimeController::GetSessionUseTime() const {
    return SpanOfSeconds(Engine::Time::TimeSinceStart());
}

std::int32_t TimeController::GetTotalDaysInGame() const {
    // Full 24-hour stretches are counted, not calendar days: installed at 20:00, the count is
    // still 0 at 10:00 the next morning.
    return static_cast<std::int32_t>((TimeZoneTime() - GetInstallDate()) / DateTime::TicksPerDay);
}

void TimeController::RegisterSession() {
    state_.SessionCounter = Utils::CounterUtils::Incremented(state_.SessionCounter);
    Owner().Save();
}

void TimeController::MigrateSessionCounter() {
    state_.SessionCounter = 2;
    Owner().Save();
}

void TimeController::RegisterRageQuit() {
    state_.RageQuitCount = Utils::CounterUtils::Incremented(state_.RageQuitCount);
    Owner().Save();
}

bool TimeController::AllowDebugOffset() {
    if (Engine::Application::IsDevelopmentBuild()) return true;
    Utils::Log::TraceWarning(Utils::LogTag::State, "TimeController. The time offset is a development operation");
    return false;
}

void TimeController::SetTimeCheatOffsetInSeconds(std::int32_t seconds) {
    if (!AllowDebugOffset()) return;
    state_.TimeCheatOffset = seconds;
    Owner().Save();
}

void TimeController::AddSeconds(std::int32_t seconds) {
    SetTimeCheatOffsetInSeconds(Utils::SaturatingAdd(state_.TimeCheatOffset, seconds));
}

void TimeController::AddDays(std::int32_t days) {
    // Checked here as well as in the setter, because otherwise a refused call would still count a
    // session.
    if (!AllowDebugOffset()) return;
    RegisterSession();
    // The product is formed in 64 bits and clamped: 30000 days are 2592000000 seconds, more than
    // the 32-bit offset holds.
    AddSeconds(static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{days} * 86400, INT32_MIN, INT32_MAX)));
}

std::string TimeController::ConvertTime(TimeDelta span) const {
    const LocaleController* locale = StateController<LocaleController>::Instance();
    if (!locale) return LocaleController::MissingText;
    const std::int64_t ticks = span.Span().count();
    const std::int64_t hours = ticks / DateTime::TicksPerHour;
    if (hours >= 48) {
        // 49 hours show as 3 days, while exactly 48 show as 2.
        const auto days = static_cast<std::int64_t>(std::ceil(static_cast<double>(ticks) / DateTime::TicksPerDay));
        return locale->TransFormat("offers/days", days);
    }
    const std::int64_t rest = ticks - hours * DateTime::TicksPerHour;
    const std::int64_t minutes = rest / DateTime::TicksPerMinute;
    // Seconds are shown only when no full hour is left; 1 h 5 min 59 s is given as 1 and 5.
    if (hours <= 0) {
        const std::int64_t seconds = (rest - minutes * DateTime::TicksPerMinute) / DateTime::TicksPerSecond;
        return locale->TransFormat("rewards/daily_reward_timer_minutes_count", minutes, seconds);
    }
    return locale->TransFormat("rewards/daily_reward_timer_hours_count", hours, minutes);
}

}  // namespace Quenzal::State
