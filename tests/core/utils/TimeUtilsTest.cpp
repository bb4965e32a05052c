/*
 * Pins down the calendar arithmetic of DateTime, its limits and the conversions to Unix seconds
 * and to day numbers, where rounding decides the result.
 */
#include "core/utils/TimeUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Quenzal::Utils::DateTime;
namespace TimeUtils = Quenzal::Utils::TimeUtils;

TEST(DateTimeTest, CalendarFieldsAndLimits) {
    const DateTime t(2024, 2, 29, 23, 59, 58, 250);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.DayOfWeek(), 4);  // a Thursday
    // Two seconds after 23:59:58.250 on 29 February is 00:00:00.250 on 1 March, so day and month
    // both roll over.
    EXPECT_EQ(t.AddSeconds(2).Day(), 1);
    EXPECT_EQ(DateTime::MinValue().Year(), 1);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
}

TEST(TimeUtilsTest, UnixTimestampsRoundDownWithoutZoneConversion) {
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(TimeUtils::GetOriginTime()), 0);
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(DateTime(1970, 1, 2)), 86400);
    // Half a second before the origin gives -1, since the result is rounded towards the past;
    // cutting the fraction off would give 0.
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(TimeUtils::GetOriginTime().AddMilliseconds(-500)), -1);
    EXPECT_EQ(TimeUtils::ConvertToUnixTimestamp(DateTime(1970, 1, 1, 0, 0, 1, 999)), 1);
    EXPECT_EQ(TimeUtils::ConvertFromUnixTimestamp(1709629507), DateTime(2024, 3, 5, 9, 5, 7));
}

TEST(TimeUtilsTest, DayNumberTakesTheSinglePrecisionStep) {
    // Day 19787 is 2024-03-05; from day 16385 on a float step is 168.75 s.
    const DateTime nextMidnight(2024, 3, 6);
    EXPECT_EQ(TimeUtils::GetDateTimeDay(DateTime(2024, 3, 5, 12)), 19787);
    // Half a float step is 84.375 s, so 84 s before midnight rounds up to the next day and 85 s
    // does not.
    EXPECT_EQ(TimeUtils::GetDateTimeDay(nextMidnight.AddSeconds(-84)), 19788);
    EXPECT_EQ(TimeUtils::GetDateTimeDay(nextMidnight.AddSeconds(-85)), 19787);
}

}  // namespace
