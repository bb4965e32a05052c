/*
 * Checks placeholder formatting, first through a table of rendered results, then through malformed
 * formats that must throw, and last with an argument list built at run time. The table covers
 * default texts, numeric format letters, alignment and brace escaping. Its expected strings fix
 * rounding and notation exactly, so a change in digit handling shows up here.
 */
#include "core/utils/CompositeFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/logging/LogTag.h"

namespace {

using Quenzal::Utils::Format;
using Quenzal::Utils::FormatArg;
using Quenzal::Utils::FormatError;
using Quenzal::Utils::LogTag;

// Rendered through its own ToString member.
struct Named {
    std::string ToString() const { return "named"; }
};

// Has no name table, so its value is printed as a number.
enum class Plain { A = 1 };

struct Case {
    const char* what;
    // Filled in while the table is being built, so a Format call that throws ends the test before
    // a single row is compared.
    std::string actual;
    const char* expected;
};

// Default texts round to 7 significant digits for float and 15 for double, and the exponent then
// picks the notation. 1234567.0f still fits and stays fixed, while 12345678.0f becomes
// 1.234568E+07; at the small end 0.0001 stays fixed and 0.00001 turns into 1E-05.
TEST(CompositeFormatTest, RendersLikeTheInvariantCulture) {
    // F, N and P round twice: first to the type's 7 or 15 digits, then half away from zero to the
    // requested places. The double 1.005 is stored slightly below that value, but its 15-digit
    // form is 1.00500000000000, so F2 gives 1.01. P multiplies by 100 before rounding: 0.125
    // becomes 12.5 and then 13 %. E10 of a float, G17 and R may use more digits.
    const Case cases[] = {
        {"bool", Format("{0} {1}", true, false), "True False"},
        {"text and null text", Format("[{0}][{1}]", std::string("a"), static_cast<const char*>(nullptr)), "[a][]"},
        {"char", Format("{0}", 'x'), "x"},
        {"object", Format("{0}", Named{}), "named"},
        {"named enum", Format("{0}", LogTag::Window), "Window"},
        {"enum as number", Format("{0:D}", LogTag::Window), "2"},
        {"enum as hexadecimal", Format("{0:X}", LogTag::Map), "00000032"},
        {"enum value without name", Format("{0}", static_cast<LogTag>(99)), "99"},
        {"enum without table", Format("{0}", Plain::A), "1"},
        {"integers", Format("{0} {1} {2}", 42, -7, 0u), "42 -7 0"},
        {"64-bit extremes", Format("{0} {1}", std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::uint64_t>::max()),
         "-9223372036854775808 18446744073709551615"},
        {"D2", Format("{0:D2}:{1:D2}", 5, 12), "05:12"},
        {"D3 negative", Format("{0:D3}", -5), "-005"},
        {"X", Format("{0:X} {1:x4}", 255, 255), "FF 00ff"},
        {"X of a negative int", Format("{0:X}", -1), "FFFFFFFF"},
        {"float: 7 significant digits", Format("{0} {1}", 1.0f / 3, 0.1f), "0.3333333 0.1"},
        {"float: exponent past the digits", Format("{0}", 12345678.0f), "1.234568E+07"},
        {"float: whole", Format("{0}", 1234567.0f), "1234567"},
        {"double: 15 significant digits", Format("{0} {1}", 1.0 / 3, 0.1 + 0.2), "0.333333333333333 0.3"},
        {"double: fixed up to -4", Format("{0}", 0.0001), "0.0001"},
        {"double: scientific from -5", Format("{0}", 0.00001), "1E-05"},
        {"double: large", Format("{0} {1}", 1e15, 1.5e300), "1E+15 1.5E+300"},
        {"negative zero", Format("{0}", -0.0), "0"},
        {"special values", Format("{0} {1} {2}", std::nan(""), HUGE_VAL, -HUGE_VALF), "NaN Infinity -Infinity"},
        {"F rounds half away from zero", Format("{0:F0} {1:F0} {2:F1}", 2.5, -2.5, 0.25), "3 -3 0.3"},
        {"F of an integer", Format("{0:F2}", 1), "1.00"},
        {"F sees 15 digits of a double", Format("{0:F2} {1:F2}", 1.005, 2.675), "1.01 2.68"},
        {"F sees 7 digits of a float", Format("{0:F10} {1:F2}", 0.1f, 2.675f), "0.1000000000 2.68"},
        {"E10 of a float keeps 9 digits", Format("{0:E10}", 0.1f), "1.0000000100E-001"},
        {"N and P see 15 digits", Format("{0:N2} {1:P1}", 1.005, 0.0012345), "1.01 0.1 %"},
        {"G17 keeps 17 digits", Format("{0:G17}", 0.1), "0.10000000000000001"},
        {"R: 15 digits when they read back", Format("{0:R} {1:R}", 0.1, 1e20), "0.1 1E+20"},
        {"R: else 17", Format("{0:R} {1:R}", 0.1 + 0.2, 1.0 / 3), "0.30000000000000004 0.33333333333333331"},
        {"R of a float: 7 or 9 digits", Format("{0:R} {1:R}", 0.1f, 16777217.0f / 3), "0.1 5592405.5"},
        {"F hides the sign of a shown zero", Format("{0:F2}", -0.001), "0.00"},
        {"N", Format("{0:N2} {1:N0}", 1234.5678, 1234567), "1,234.57 1,234,567"},
        {"P", Format("{0:P0} {1:P1}", 0.125, 0.5), "13 % 50.0 %"},
        {"E", Format("{0:E2} {1:e}", 1234.5, 0.0), "1.23E+003 0.000000e+000"},
        {"G with a precision", Format("{0:G3}", 1234.5), "1.23E+03"},
        {"right alignment", Format("[{0,5}]", 42), "[   42]"},
        {"left alignment", Format("[{0,-5}]", 42), "[42   ]"},
        {"alignment with a format", Format("[{0,4:D2}]", 7), "[  07]"},
        {"alignment counts letters, not bytes", Format("[{0,3}]", "\xC3\xA9"), "[  \xC3\xA9]"},
        {"escaped braces", Format("{{{0}}}", 7), "{7}"},
        {"spaces around the alignment", Format("{0 , 3}", 1), "  1"},
        {"repeated and reordered", Format("{1}{0}{1}", "a", "b"), "bab"},
        {"no placeholders", Format("plain"), "plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(CompositeFormatTest, MalformedFormatsRaiseFormatError) {
    // "{1}" is well formed but fails because a single argument is passed, at index 0. A lone brace
    // of either kind is an error, since literal braces must be doubled.
    const char* malformed[] = {"{1}", "{0", "{", "}", "x}y", "{a}", "{0,}", "{0,-}", "{0:D{2}", "{-1}", "{1000000}"};
    for (const char* format : malformed) EXPECT_THROW(Format(format, 1), FormatError) << format;
    // D takes integers, so a real number is refused even though the same format works for 5.
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatError);
    EXPECT_THROW(Format("{0:Q}", 1), FormatError);
    EXPECT_THROW(Format("{0:F100}", 1.5), FormatError);  // precisions go up to 99
    EXPECT_EQ(Format("{0:D99}", 1).size(), 99u);
    EXPECT_THROW(Format("{0:Z}", LogTag::UI), FormatError);
}

// Indexes pick arguments by position in the vector, whatever order the placeholders come in.
TEST(CompositeFormatTest, ArgumentListBuiltAtRunTime) {
    const std::vector<FormatArg> args{FormatArg(3), FormatArg("x")};
    EXPECT_EQ(Format("{1}{0}", args), "x3");
}

}  // namespace
