/*
 * Converts between calendar dates and one stored tick count, does arithmetic on that count, and
 * reads the current time. A date is checked first, then turned into days from 1970 and shifted to
 * days from year 1; year, month and day are derived by the reverse route on each request. The
 * fractional Add methods pass through AddScaled into AddTicks, so a result outside the calendar
 * surfaces as std::out_of_range.
 */
#include "core/utils/DateTime.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/Runtime.h"
#include "platform/Time.h"

namespace Quenzal::Utils {

namespace {
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Counts years from March, so that January and February belong to the previous year and a leap
    // day falls at its end. 1970-01-01 becomes year 1969 with doy 306, giving doe 135080 in era 4,
    // and 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of doe before dividing by 365, so that the last day of a leap year
    // stays in its own year. For 1970-01-01 doe is 135080 and yoe is (135080 - 92 + 3 - 0) / 365 =
    // 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // 0 is March and 11 is February, whose year is put back by the final m <= 2.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / DateTime::TicksPerDay - kDaysToUnixEpoch); }

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

DateTime FromUnixSeconds(double seconds) {
    return DateTime(kDaysToUnixEpoch * DateTime::TicksPerDay +
                    static_cast<std::int64_t>(std::llround(seconds * DateTime::TicksPerSecond)));
}

DateTime AddScaled(const DateTime& date, double value, std::int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // The negated comparison makes NaN fail too. It must precede the cast, which is undefined for
    // a double outside the 64-bit range.
    if (!(std::abs(ticks) <= static_cast<double>(DateTime::MaxTicks))) throw std::out_of_range("DateTime: value out of range");
    return date.AddTicks(static_cast<std::int64_t>(ticks));
}
}  // namespace

DateTime::DateTime(std::int64_t ticks) : ticks_(ticks) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The date is checked before the casts to unsigned below, which would turn a negative month or
    // day into a huge number.
    if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range("DateTime: no such date or time");
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysToUnixEpoch;
    ticks_ = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
             millisecond * TicksPerMillisecond;
}

bool DateTime::IsValidDate(int year, int month, int day) {
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    return day <= kDaysInMonth[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
}

DateTime DateTime::UtcNow() {
    if (Engine::Runtime::Exists()) return FromUnixSeconds(Engine::Time::UtcNowSeconds());
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return FromUnixSeconds(std::chrono::duration<double>(now).count());
}

DateTime DateTime::Now() {
    // Without an engine runtime the offset is 0, so local time equals UTC.
    const int offset = Engine::Runtime::Exists() ? Engine::Time::LocalUtcOffsetSeconds() : 0;
    return UtcNow().AddSeconds(offset);
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }

int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks_ / TicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // A positive step is compared with MaxTicks - ticks because the sum itself could overflow
    // before being checked.
    if ((ticks > 0 && ticks_ > MaxTicks - ticks) || (ticks < 0 && ticks_ < -ticks))
        throw std::out_of_range("DateTime: result out of range");
    return DateTime(ticks_ + ticks);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const { return AddScaled(*this, milliseconds, TicksPerMillisecond); }
DateTime DateTime::AddSeconds(double seconds) const { return AddScaled(*this, seconds, TicksPerSecond); }
DateTime DateTime::AddMinutes(double minutes) const { return AddScaled(*this, minutes, TicksPerMinute); }
DateTime DateTime::AddHours(double hours) const { return AddScaled(*this, hours, TicksPerHour); }
DateTime DateTime::AddDays(double days) const { return AddScaled(*this, days, TicksPerDay); }

}  // namespace Quenzal::Utils
