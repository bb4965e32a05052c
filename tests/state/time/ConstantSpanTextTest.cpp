/*
 * Checks the text form of time spans in both directions: spans are written and read back
 * unchanged, and text outside the accepted format gives an empty result instead of a guess.
 */
#include "state/time/ConstantSpanText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Quenzal::State::Common::TimeDelta;
namespace SpanText = Quenzal::State::ConstantSpanText;

TimeDelta Ticks(std::int64_t ticks) { return TimeDelta::FromSpan(TimeDelta::Ticks(ticks)); }

// A tick is 100 nanoseconds, so a second has ten million.
constexpr std::int64_t kSecond = 10'000'000;

TEST(ConstantSpanTextTest, WritesDaysAndFractionOnlyWhenThereAreAnyAndReadsThemBack) {
    struct Case {
        TimeDelta span;
        const char* text;
    };
    // 26 hours become 1 day and 2 hours, and half a second is written with seven digits. One minus
    // sign covers the whole span.
    const std::vector<Case> cases = {
        {TimeDelta::Zero, "00:00:00"},
        {TimeDelta::FromSec(10), "00:00:10"},
        {Ticks((((26 * 60) + 3) * 60 + 4) * kSecond + 5'000'000), "1.02:03:04.5000000"},
        {Ticks(-30 * kSecond - 1), "-00:00:30.0000001"},
        {Ticks(TimeDelta::MaxMs * 10'000), "10675199.02:48:05.4770000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpanText::Format(c.span), c.text);
        EXPECT_EQ(SpanText::Parse(c.text), c.span) << c.text;
    }
}

TEST(ConstantSpanTextTest, ReadsShortFieldsAndBlanksAndRefusesEverythingElse) {
    // 3600 + 120 + 3 seconds make 3723, and .25 stands for 2,500,000 ticks.
    EXPECT_EQ(SpanText::Parse(" 1:2:3.25 "), Ticks((3723) * kSecond + 2'500'000));
    for (const char* text : {"", "ten minutes", "24:00:00", "00:60:00", "00:00:60", "1.24:00:00", "00:00",
                             "00:00:00.12345678", "00:00:00.", "+00:00:10", "00:00:10 s", "99999999.00:00:00"})
        EXPECT_FALSE(SpanText::Parse(text).has_value()) << text;
}

}  // namespace
