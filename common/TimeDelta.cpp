/*
 * Converts time spans to and from seconds, clock texts and XML. Fractional input passes through
 * CheckedMs, which throws when out of range, while Load goes straight to FromMsLong, which holds
 * the value at the limit. The clock texts share Components, so they split a span alike and differ
 * only in the parts they show.
 */
#include "common/TimeDelta.h"

#include <cmath>
#include <stdexcept>

#include "core/utils/CompositeFormat.h"

namespace Quenzal::State::Common {

namespace {

using Utils::Format;
using Ticks = TimeDelta::Ticks;

// Whole milliseconds of a product, checked against the span's range.
std::int64_t CheckedMs(double ms) {
    // The negated comparison also catches NaN, for which every ordered comparison is false.
    if (!(std::abs(ms) <= static_cast<double>(TimeDelta::MaxMs))) throw std::out_of_range("TimeDelta: span too long");
    return static_cast<std::int64_t>(ms);
}

// The signed components of a span, as a clock shows them.
struct Components {
    // Both the casts and the remainders cut toward zero, so -90 seconds gives minutes -1 and
    // seconds -30.
    explicit Components(Ticks span)
        : days(std::chrono::duration_cast<std::chrono::days>(span).count()),
          hours(std::chrono::duration_cast<std::chrono::hours>(span).count() % 24),
          minutes(std::chrono::duration_cast<std::chrono::minutes>(span).count() % 60),
          seconds(std::chrono::duration_cast<std::chrono::seconds>(span).count() % 60) {}

    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

}  // namespace

TimeDelta TimeDelta::FromSec(float seconds) {
    // Widening to double before multiplying keeps the product from being rounded to single
    // precision.
    return FromMsLong(CheckedMs(std::round(static_cast<double>(seconds) * 1000.0)));
}

TimeDelta TimeDelta::FromMin(float minutes) { return FromSec(minutes * 60.0f); }

TimeDelta TimeDelta::FromHours(float hours) { return FromSec(hours * 60.0f * 60.0f); }

float TimeDelta::Sec() const { return static_cast<float>(std::chrono::duration<double>(span_).count()); }

std::string TimeDelta::Pretty() const {
    const Components c(span_);
    return Format("{0:D2}:{1:D2}:{2:D2}", c.days * 24 + c.hours, c.minutes, c.seconds);
}

std::string TimeDelta::PrettyWithDays() const {
    const Components c(span_);
    return Format("{0:D1}:{1:D2}:{2:D2}:{3:D2}", c.days, c.hours, c.minutes, c.seconds);
}

std::string TimeDelta::MinutesSeconds() const {
    const Components c(span_);
    return Format("{0:D2}:{1:D2}", c.minutes, c.seconds);
}

std::string TimeDelta::ToString() const { return Format("({0})", MsLong()); }

TimeDelta TimeDelta::Load(Utils::XmlUtils::XmlElement node) {
    *this = FromMsLong(Utils::XmlUtils::GetAttrValue(node, "time", std::int64_t{0}));
    return *this;
}

// Ticks below a millisecond are lost: a span of 15000 ticks is saved as 1.
void TimeDelta::Save(Utils::XmlUtils::XmlElement elem) const { Utils::XmlUtils::AddAttrValue(elem, "time", MsLong()); }

TimeDelta operator*(TimeDelta a, float v) {
    // A float holds whole numbers exactly only up to 16777216, about 4.7 hours in milliseconds, so
    // longer spans may shift slightly even when multiplied by 1.
    const float product = static_cast<float>(a.MsLong()) * v;
    return TimeDelta::FromMsLong(CheckedMs(product));
}

}  // namespace Quenzal::State::Common
