#pragma once
#include <cstdint>

#include "core/utils/DateTime.h"

namespace Quenzal::Utils::TimeUtils {

// 1970-01-01 00:00:00.
DateTime GetOriginTime();
// Whole seconds from the origin, rounded down; no time-zone conversion.
std::int64_t ConvertToUnixTimestamp(const DateTime& date);
// The origin plus `timestamp` seconds (to the nearest tick); throws
// std::out_of_range when that leaves the calendar.
DateTime ConvertFromUnixTimestamp(double timestamp);
// Days from the origin, taken as a single-precision float, rounded down.
std::int32_t GetDateTimeDay(const DateTime& date);

}  // namespace Quenzal::Utils::TimeUtils
