/*
 * Checks a time span that counts in ticks but is mostly built, stored and read in milliseconds.
 * Spans come from float units, whole milliseconds or raw ticks, and the cases compare the
 * resulting milliseconds, the text forms and the two XML forms. Where a value is rounded, cut,
 * thrown out or held at a limit depends on the way it came in, so each route has its own
 * expectations. Equality and hashing are checked at the level of ticks.
 */
#include "common/TimeDelta.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include <pugixml.hpp>

#include "core/xml/XmlAttributes.h"

namespace {

using Quenzal::State::Common::TimeDelta;
namespace XmlUtils = Quenzal::Utils::XmlUtils;

// With 10,000 ticks to a millisecond, one tick is 100 nanoseconds.
constexpr std::int64_t kTicksPerMs = 10'000;

// Folds the components into milliseconds in 64-bit integers, with no float rounding: 1 day,
// 2:03:04 is 93,784 seconds, so 93,784,000 ms. Widening the days first keeps the whole chain in 64
// bits.
TimeDelta Span(int days, int hours, int minutes, int seconds, int ms = 0) {
    const std::int64_t totalMs = (((std::int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + ms;
    return TimeDelta::FromMsLong(totalMs);
}

TEST(TimeDeltaTest, ConversionsRoundToWholeMillisecondsHalvesAwayFromZero) {
    struct Case {
        const char* what;
        TimeDelta span;
        std::int64_t ms;
    };
    // The float 0.0625 is exact, so 0.0625 s is a true half, 62.5 ms, and the unit conversions
    // take it to 63. Raw ticks keep their fraction, and reading 2.5 ms as whole milliseconds cuts
    // it to 2. The product of 1001 ms and -0.5 likewise reads -500, not -501.
    const std::vector<Case> cases = {
        {"FromHours(0.5)", TimeDelta::FromHours(0.5f), 30 * 60 * 1000},
        {"FromMin(1.5)", TimeDelta::FromMin(1.5f), 90 * 1000},
        {"FromSec(0.3)", TimeDelta::FromSec(0.3f), 300},
        {"FromSec(0.0625)", TimeDelta::FromSec(0.0625f), 63},
        {"FromSec(-0.0625)", TimeDelta::FromSec(-0.0625f), -63},
        {"2.5 ms", TimeDelta::FromSpan(TimeDelta::Ticks(25'000)), 2},
        {"-2.5 ms", TimeDelta::FromSpan(TimeDelta::Ticks(-25'000)), -2},
        {"1000 ms x 0.3", TimeDelta::FromMsLong(1000) * 0.3f, 300},
        {"1001 ms x -0.5", TimeDelta::FromMsLong(1001) * -0.5f, -500},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.MsLong(), c.ms) << c.what;

    EXPECT_FLOAT_EQ(TimeDelta::FromMsLong(1500).Sec(), 1.5f);
    EXPECT_EQ(TimeDelta::FromMsLong(7).Span().count(), 7 * kTicksPerMs);
}

TEST(TimeDeltaTest, SpansBeyondTheLongestAreErrorsOfTheConversionAndHeldAtTheLimitInMilliseconds) {
    // 1e15 seconds would need 1e22 ticks, far beyond the 9.2e18 a 64-bit count can hold.
    EXPECT_THROW(TimeDelta::FromSec(1e15f), std::out_of_range);
    EXPECT_THROW(TimeDelta::FromHours(-3e11f), std::out_of_range);
    EXPECT_THROW(TimeDelta::FromMsLong(TimeDelta::MaxMs) * 2.0f, std::out_of_range);
    EXPECT_EQ(TimeDelta::FromMsLong(INT64_MAX).MsLong(), TimeDelta::MaxMs);
    // The limit is symmetric, so the 64-bit minimum is held at -MaxMs.
    EXPECT_EQ(TimeDelta::FromMsLong(INT64_MIN).MsLong(), -TimeDelta::MaxMs);
}

TEST(TimeDeltaTest, TextFormsShowSignedClockComponents) {
    const TimeDelta span = Span(1, 2, 3, 4);
    // Without a days field the day is folded into the hours: 24 + 2 = 26.
    EXPECT_EQ(span.Pretty(), "26:03:04");
    EXPECT_EQ(span.PrettyWithDays(), "1:02:03:04");
    EXPECT_EQ(Span(0, 1, 2, 3).MinutesSeconds(), "02:03");
    // -90,500 ms is -1 minute, -30 seconds and -500 ms; the minutes and seconds carry their own
    // sign and the milliseconds are not shown.
    EXPECT_EQ(TimeDelta::FromMsLong(-90'500).Pretty(), "00:-01:-30");
    EXPECT_EQ(TimeDelta::FromMsLong(1500).ToString(), "(1500)");
}

TEST(TimeDeltaTest, ElementFormHoldsMillisecondsInTimeAndReadsZeroForWhatDoesNotParse) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("period");
    TimeDelta::FromMsLong(1'800'000).Save(element);
    EXPECT_STREQ(element.attribute("time").value(), "1800000");
    EXPECT_EQ(TimeDelta().Load(element), TimeDelta::FromMsLong(1'800'000));

    for (const char* xml : {"<period/>", "<period time='soon'/>"}) {
        pugi::xml_document broken;
        broken.load_string(xml);
        // Starting from 5 ms shows that a missing or unreadable time gives Zero and does not leave
        // the earlier value.
        EXPECT_EQ(TimeDelta::FromMsLong(5).Load(broken.first_child()), TimeDelta::Zero) << xml;
    }
}

TEST(TimeDeltaTest, AttributeFormHoldsTheWholeMilliseconds) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("record");
    XmlUtils::AddAttrValue(element, "delta_time", TimeDelta::FromSpan(TimeDelta::Ticks(25'000)));
    // The 2.5 ms span is saved as 2, so the half millisecond is lost on the way through the
    // attribute.
    EXPECT_STREQ(element.attribute("delta_time").value(), "2");
    EXPECT_EQ(XmlUtils::GetAttrValue(element, "delta_time", TimeDelta::Zero), TimeDelta::FromMsLong(2));
    EXPECT_EQ(XmlUtils::GetAttrValue(element, "missing", TimeDelta::FromMsLong(9)), TimeDelta::FromMsLong(9));
}

TEST(TimeDeltaTest, ArithmeticAndEqualityGoBySpan) {
    EXPECT_EQ(Span(0, 0, 1, 0) + TimeDelta::FromSec(30), TimeDelta::FromMsLong(90'000));
    EXPECT_EQ(Span(0, 0, 1, 0) - Span(0, 0, 2, 0), TimeDelta::FromMin(-1));
    // One tick is well under a millisecond and still differs from Zero, so equality does not go by
    // whole milliseconds.
    EXPECT_NE(TimeDelta::FromSpan(TimeDelta::Ticks(1)), TimeDelta::Zero);
    EXPECT_TRUE(TimeDelta::FromSpan(TimeDelta::Ticks(0)).IsZero());
    const std::unordered_set<TimeDelta> spans = {TimeDelta::FromSec(1), TimeDelta::FromMsLong(1000)};
    EXPECT_EQ(spans.size(), 1u);
}

}  // namespace
