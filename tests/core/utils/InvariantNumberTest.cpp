/*
 * Checks number parsing and writing that do not depend on a locale. Parsing accepts signs,
 * parentheses, thousands separators and exponents, and returns nullopt for bad syntax or a value
 * out of range. The same grammar serves integers and reals, with integers also needing a whole
 * result. Writing limits the digits, so a value read back may differ from the one written.
 */
#include "core/utils/InvariantNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

namespace Number = Quenzal::Utils::InvariantNumber;

// A fraction or exponent is fine if the value comes out whole: "1.5e1" is 15, but "5.5" and "1e-1"
// fail. Commas may follow the first digit in any grouping, though not after the decimal point.
// Just one sign form may be used, so "(-5)" and "-5-" fail. The long "1.000...1" must fail too,
// although a double would round it to 1.
TEST(InvariantNumberTest, IntegersAreReadLeniently) {
    // The currency sign literals are split because a hex escape takes in every hex digit after it,
    // here the 5.
    const struct {
        const char* text;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"42", 42},          {" 42 ", 42},        {"+7", 7},           {"42-", -42},       {"(5)", -5},
        {"1,000", 1000},     {"1,,000,", 1000},   {"1e3", 1000},       {"1.5e1", 15},      {"5.0", 5},
        {"5.", 5},           {"\xC2\xA4" "5", 5}, {"5\xC2\xA4", 5},    {"-\xC2\xA4 5", -5}, {"-0", 0},
        {"2147483647", 2147483647},               {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"5.5", std::nullopt},   {"1e-1", std::nullopt},  {"2147483648", std::nullopt}, {"", std::nullopt},
        {"abc", std::nullopt},   {"- 5", std::nullopt},   {",5", std::nullopt},        {"1,000.5", std::nullopt},
        {"1e", std::nullopt},    {"(-5)", std::nullopt},  {"(5", std::nullopt},        {"5)", std::nullopt},
        {"--5", std::nullopt},   {"-5-", std::nullopt},   {"0x10", std::nullopt},      {"1e1000", std::nullopt},
        {"1.0,0", std::nullopt}, {"1 000", std::nullopt}, {".", std::nullopt},         {"1.0000000000000000000001", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Number::ParseInt32(c.text), c.expected) << '"' << c.text << '"';
}

TEST(InvariantNumberTest, EachIntegerTypeChecksItsRange) {
    EXPECT_EQ(Number::ParseUInt32("4294967295"), 4294967295u);
    EXPECT_EQ(Number::ParseUInt32("4294967296"), std::nullopt);
    EXPECT_EQ(Number::ParseUInt32("-1"), std::nullopt);
    // The sign itself is allowed for unsigned types; it is the resulting value that must be in
    // range.
    EXPECT_EQ(Number::ParseUInt32("-0"), 0u);
    EXPECT_EQ(Number::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Number::ParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(Number::ParseUInt64("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Number::ParseUInt64("18446744073709551616"), std::nullopt);
    EXPECT_EQ(Number::ParseInt64("1.7e9"), 1'700'000'000);
}

TEST(InvariantNumberTest, RealsAreReadLenientlyWithinRange) {
    EXPECT_EQ(Number::ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(Number::ParseFloat("1,234.5"), 1234.5f);
    EXPECT_EQ(Number::ParseFloat("(1.5)"), -1.5f);
    EXPECT_EQ(Number::ParseFloat(".5"), 0.5f);
    EXPECT_EQ(Number::ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
    EXPECT_EQ(Number::ParseFloat("1e39"), std::nullopt);
    // Too small a value becomes zero, while too large a one, as above, is a failure.
    EXPECT_EQ(Number::ParseFloat("1e-50"), 0.0f);
    EXPECT_EQ(Number::ParseDouble("1e308"), 1e308);
    EXPECT_EQ(Number::ParseDouble("1e309"), std::nullopt);
    // A zero mantissa stays zero however large the exponent, so this is no overflow.
    EXPECT_EQ(Number::ParseDouble("0e99999"), 0.0);
    EXPECT_EQ(Number::ParseDouble("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Number::ParseDouble(" -Infinity "), -std::numeric_limits<double>::infinity());
    // NaN compares unequal to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(*Number::ParseDouble("NaN")));
    EXPECT_EQ(Number::ParseDouble("nan"), std::nullopt);
    EXPECT_EQ(Number::ParseDouble("1.5.5"), std::nullopt);
}

// The plain forms are read by a shorter way; an exponent of zero sends the
// same number through the whole grammar.
TEST(InvariantNumberTest, PlainTextsReadAsTheWholeGrammarReadsThem) {
    // The list includes 18 digits, more than a double can hold exactly, so both ways must also
    // round alike.
    for (const std::string text : {"0.1", "123456.789", "-2.5", "17", "0.000000000000001", "999999999999999999",
                                   "3.14159265358979", "-0.0"}) {
        const std::string withExponent = text + "e0";
        EXPECT_EQ(Number::ParseDouble(text), Number::ParseDouble(withExponent)) << text;
        EXPECT_EQ(Number::ParseFloat(text), Number::ParseFloat(withExponent)) << text;
        // -0.0 equals 0.0, so the sign needs its own check.
        EXPECT_EQ(std::signbit(*Number::ParseDouble(text)), std::signbit(*Number::ParseDouble(withExponent))) << text;
    }
    // Through a double this would become -1e18, so the digits must stay in integer arithmetic.
    EXPECT_EQ(Number::ParseInt64("-999999999999999999"), -999'999'999'999'999'999);
    EXPECT_EQ(Number::ParseInt32("-2147483649"), std::nullopt);
}

TEST(InvariantNumberTest, WritingKeepsSevenOrFifteenDigitsAndRoundTrips) {
    EXPECT_EQ(Number::ToString(0.1f), "0.1");
    EXPECT_EQ(Number::ParseFloat(Number::ToString(0.1f)), 0.1f);
    EXPECT_EQ(Number::ToString(123456789.0f), "1.234568E+08");
    // Seven digits do not bring the original back: 123456789 was written as 1.234568E+08 and reads
    // as 123456800.
    EXPECT_EQ(Number::ParseFloat(Number::ToString(123456789.0f)), 123456800.0f);
    EXPECT_EQ(Number::ToString(-2.5f), "-2.5");
    EXPECT_EQ(Number::ToString(1e-5f), "1E-05");
    EXPECT_EQ(Number::ToString(0.1 + 0.2), "0.3");
    EXPECT_EQ(Number::ToString(1234567890123456.0), "1.23456789012346E+15");
    // Rounding to 15 digits carries into a new digit, and the notation follows the rounded value.
    EXPECT_EQ(Number::ToString(999999999999999.9), "1E+15");
    EXPECT_EQ(Number::ToString(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

}  // namespace
