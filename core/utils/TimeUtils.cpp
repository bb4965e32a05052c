/*
 * Converts between calendar times and seconds or days counted from 1970, working on tick
 * differences.
 */
#include "core/utils/TimeUtils.h"

#include <cmath>

namespace Quenzal::Utils::TimeUtils {

DateTime GetOriginTime() { return DateTime(1970, 1, 1); }

std::int64_t ConvertToUnixTimestamp(const DateTime& date) {
    const std::int64_t ticks = date - GetOriginTime();
    const std::int64_t seconds = ticks / DateTime::TicksPerSecond;
    // Division truncates towards zero, so a negative remainder needs one step down: half a second
    // before the origin gives -1, not 0.
    return (ticks % DateTime::TicksPerSecond < 0) ? seconds - 1 : seconds;
}

DateTime ConvertFromUnixTimestamp(double timestamp) { return GetOriginTime().AddSeconds(timestamp); }

std::int32_t GetDateTimeDay(const DateTime& date) {
    const double days = static_cast<double>(date - GetOriginTime()) / static_cast<double>(DateTime::TicksPerDay);
    return static_cast<std::int32_t>(std::floor(static_cast<float>(days)));
}

}  // namespace Quenzal::Utils::TimeUtils
