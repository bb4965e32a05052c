#pragma once
#include <compare>
#include <cstdint>

namespace Quenzal::Utils {

// A calendar date and time of day with no time zone attached, counted in
// ticks of 100 ns from 0001-01-01 00:00:00 (proleptic Gregorian calendar),
// up to 9999-12-31 23:59:59.9999999. Whether it is UTC or local time is the
// holder's business.
class DateTime {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // Throws std::out_of_range for a tick count outside the calendar.
    explicit DateTime(std::int64_t ticks);
    // Throws std::out_of_range for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static bool IsValidDate(int year, int month, int day);

    // The device clock through the engine (its virtual clock in tests).
    static DateTime UtcNow();
    static DateTime Now();  // UTC plus the local zone offset

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }

    // Throw std::out_of_range when the result leaves the calendar.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    // Ticks from `other` to this.
    std::int64_t operator-(const DateTime& other) const { return ticks_ - other.ticks_; }
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Quenzal::Utils
