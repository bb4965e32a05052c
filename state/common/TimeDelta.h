#pragma once
#include <cstdint>

#include "core/xml/XmlAttributes.h"

namespace Quenzal::State::Common {

// A signed time span, held as milliseconds (a fraction of a millisecond
// included). Saved and defined records store it as whole milliseconds.
class TimeDelta {
public:
    static const TimeDelta Zero;

    constexpr TimeDelta() = default;

    static constexpr TimeDelta FromMsLong(std::int64_t ms) { return TimeDelta(static_cast<double>(ms)); }

    // Whole milliseconds, the fraction cut off toward zero.
    constexpr std::int64_t MsLong() const { return static_cast<std::int64_t>(ms_); }

    // Sets the span from the whole-millisecond attribute "time" (0 when
    // missing or unreadable) and returns it.
    TimeDelta Load(Utils::XmlUtils::XmlElement node) {
        *this = FromMsLong(Utils::XmlUtils::GetAttrValue(node, "time", std::int64_t{0}));
        return *this;
    }

    friend constexpr bool operator==(TimeDelta, TimeDelta) = default;

private:
    explicit constexpr TimeDelta(double ms) : ms_(ms) {}

    double ms_ = 0;
};

inline constexpr TimeDelta TimeDelta::Zero{};

}  // namespace Quenzal::State::Common
