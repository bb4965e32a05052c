/*
 * Turns a time span into its saved text and back, working in whole ticks, ten million to the
 * second. Format splits the magnitude into parts from days down to the fraction and writes the
 * sign apart from them. Parse goes the other way with a Reader that walks the text once: sign and
 * first number, then ClockTicks for the rest, then a check that nothing is left over. Failures
 * travel up as nullopt, so no partly read span gets out.
 */
#include "state/time/ConstantSpanText.h"

#include <cstdint>

#include "core/utils/CompositeFormat.h"
#include "core/utils/DateTime.h"

namespace Quenzal::State::ConstantSpanText {

namespace {

using Common::TimeDelta;
using Utils::DateTime;

constexpr std::int64_t MaxTicks = TimeDelta::MaxMs * DateTime::TicksPerMillisecond;
constexpr int FractionDigits = 7;

// Reads the text left to right; every step fails without moving on.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(Trim(text)) {}

    bool AtEnd() const { return pos_ == text_.size(); }

    bool Take(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // A run of `minDigits` to `maxDigits` decimal digits.
    std::optional<std::int64_t> Number(std::size_t minDigits, std::size_t maxDigits) {
        std::size_t count = 0;
        std::int64_t value = 0;
        while (count < maxDigits && pos_ + count < text_.size() && IsDigit(text_[pos_ + count]))
            value = value * 10 + (text_[pos_ + count++] - '0');
        // A run longer than maxDigits is refused rather than cut, so with a limit of two "123"
        // does not read as 12 with a 3 left behind. pos_ moves only after this test, which keeps a
        // failed read without effect.
        if (count < minDigits || (pos_ + count < text_.size() && IsDigit(text_[pos_ + count]))) return std::nullopt;
        pos_ += count;
        return value;
    }

    // A fraction of a second of one to seven digits, as ticks.
    std::optional<std::int64_t> FractionTicks() {
        const std::size_t start = pos_;
        auto digits = Number(1, FractionDigits);
        if (!digits) return std::nullopt;
        // Missing places count as trailing zeros: "5" is one digit, so six multiplications by ten
        // give 5000000 ticks, half a second.
        for (std::size_t read = pos_ - start; read < FractionDigits; ++read) *digits *= 10;
        return digits;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
        return text;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// Hours, minutes and seconds after the days: "hh:mm:ss[.fffffff]", as ticks.
std::optional<std::int64_t> ClockTicks(Reader& reader, std::int64_t hours) {
    // An hour of 24 or more is refused here, so "24:00:00" fails and a full day has to be written
    // as "1.00:00:00".
    if (hours > 23 || !reader.Take(':')) return std::nullopt;
    const auto minutes = reader.Number(1, 2);
    if (!minutes || *minutes > 59 || !reader.Take(':')) return std::nullopt;
    const auto seconds = reader.Number(1, 2);
    if (!seconds || *seconds > 59) return std::nullopt;
    std::int64_t fraction = 0;
    if (reader.Take('.')) {
        const auto ticks = reader.FractionTicks();
        if (!ticks) return std::nullopt;
        fraction = *ticks;
    }
    return hours * DateTime::TicksPerHour + *minutes * DateTime::TicksPerMinute +
           *seconds * DateTime::TicksPerSecond + fraction;
}

}  // namespace

std::string Format(TimeDelta span) {
    const std::int64_t ticks = span.Span().count();
    const std::int64_t magnitude = ticks < 0 ? -ticks : ticks;
    std::string text = ticks < 0 ? "-" : "";
    if (const std::int64_t days = magnitude / DateTime::TicksPerDay; days != 0) text += Utils::Format("{0}.", days);
    text += Utils::Format("{0:D2}:{1:D2}:{2:D2}", magnitude / DateTime::TicksPerHour % 24,
                          magnitude / DateTime::TicksPerMinute % 60, magnitude / DateTime::TicksPerSecond % 60);
    if (const std::int64_t fraction = magnitude % DateTime::TicksPerSecond; fraction != 0)
        text += Utils::Format(".{0:D7}", fraction);
    return text;
}

std::optional<TimeDelta> Parse(std::string_view text) {
    Reader reader(text);
    const bool negative = reader.Take('-');
    const auto first = reader.Number(1, 8);
    if (!first) return std::nullopt;
    std::int64_t days = 0;
    std::int64_t hours = *first;
    // Only the character after the first number tells what that number was: in "1.02:03:04" the
    // dot makes 1 the days and 02 the hours, while in "02:03:04" the first number is already the
    // hours.
    if (reader.Take('.')) {
        const auto afterDays = reader.Number(1, 2);
        if (!afterDays) return std::nullopt;
        days = *first;
        hours = *afterDays;
    }
    const auto clock = ClockTicks(reader, hours);
    // The day limit is compared by division before the days are multiplied, as eight digits of
    // days could overflow 64-bit ticks.
    if (!clock || !reader.AtEnd() || days > (MaxTicks - *clock) / DateTime::TicksPerDay) return std::nullopt;
    const std::int64_t ticks = days * DateTime::TicksPerDay + *clock;
    return TimeDelta::FromSpan(TimeDelta::Ticks(negative ? -ticks : ticks));
}

}  // namespace Quenzal::State::ConstantSpanText
