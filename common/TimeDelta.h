#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/xml/XmlAttributes.h"

namespace Quenzal::State::Common {

// A signed time span in ticks of 100 ns. Every duration of the game is one:
// saved and defined records store it as whole milliseconds (an attribute
// holds the decimal milliseconds, an element of its own the attribute
// "time"), and countdowns show it in a few clock-like text forms.
//
//   TimeDelta::FromMin(1.5f).MsLong()        ->  90000
//   TimeDelta::FromSec(3723).MinutesSeconds() -> "02:03"
class TimeDelta {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    // The longest span either way, in whole milliseconds.
    static constexpr std::int64_t MaxMs = 922'337'203'685'477;

    static const TimeDelta Zero;

    constexpr TimeDelta() = default;

    // Exact; a count beyond ±MaxMs is held at the limit.
    static constexpr TimeDelta FromMsLong(std::int64_t ms) {
        const std::int64_t held = ms > MaxMs ? MaxMs : ms < -MaxMs ? -MaxMs : ms;
        return TimeDelta(Ticks(held * TicksPerMs));
    }
    // Seconds, minutes or hours to the nearest whole millisecond, halves
    // away from zero; the minutes and hours are turned into seconds in single
    // precision first. A result beyond ±MaxMs (or NaN) raises std::out_of_range.
    static TimeDelta FromSec(float seconds);
    static TimeDelta FromMin(float minutes);
    static TimeDelta FromHours(float hours);
    static constexpr TimeDelta FromSpan(Ticks span) { return TimeDelta(span); }

    constexpr Ticks Span() const { return span_; }
    constexpr void SetSpan(Ticks span) { span_ = span; }
    // Whole milliseconds, the fraction cut off toward zero.
    constexpr std::int64_t MsLong() const { return span_.count() / TicksPerMs; }
    constexpr void SetMsLong(std::int64_t ms) { *this = FromMsLong(ms); }
    float Sec() const;
    void SetSec(float seconds) { *this = FromSec(seconds); }
    constexpr bool IsZero() const { return span_.count() == 0; }

    // Every component below carries the span's sign.
    // "26:03:04" for 1 day 2 h 3 min 4 s: the days counted into the hours.
    std::string Pretty() const;
    // "1:02:03:04" for the same span.
    std::string PrettyWithDays() const;
    // "02:03" for 1 h 2 min 3 s: whole hours dropped.
    std::string MinutesSeconds() const;
    // "(1500)": the whole milliseconds in brackets.
    std::string ToString() const;

    // The element form: the whole milliseconds in the attribute "time"
    // (zero when missing or unreadable). Load returns the loaded span.
    TimeDelta Load(Utils::XmlUtils::XmlElement node);
    void Save(Utils::XmlUtils::XmlElement elem) const;

    friend constexpr TimeDelta operator+(TimeDelta a, TimeDelta b) { return TimeDelta(a.span_ + b.span_); }
    friend constexpr TimeDelta operator-(TimeDelta a, TimeDelta b) { return TimeDelta(a.span_ - b.span_); }
    // The whole milliseconds times `v` in single precision, cut toward zero;
    // a product beyond ±MaxMs raises std::out_of_range.
    friend TimeDelta operator*(TimeDelta a, float v);
    friend constexpr bool operator==(TimeDelta, TimeDelta) = default;
    friend constexpr auto operator<=>(TimeDelta, TimeDelta) = default;

    std::size_t GetHashCode() const { return std::hash<std::int64_t>()(span_.count()); }

private:
    static constexpr std::int64_t TicksPerMs = 10'000;

    explicit constexpr TimeDelta(Ticks span) : span_(span) {}

    Ticks span_{0};
};

inline constexpr TimeDelta TimeDelta::Zero{};

}  // namespace Quenzal::State::Common

template <>
struct std::hash<Quenzal::State::Common::TimeDelta> {
    std::size_t operator()(const Quenzal::State::Common::TimeDelta& span) const noexcept {
        return span.GetHashCode();
    }
};
