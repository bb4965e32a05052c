/*
 * Expands format strings such as "{0,-8:F2}" with typed arguments. AppendFormat alternates between
 * copying literal text and reading a placeholder, then lets the chosen FormatArg write its text
 * and pads the result with spaces. The argument's kind selects the formatter; integers and reals
 * share one parser for numeric formats and, for most letters, one decimal routine. Malformed input
 * throws FormatError, and text appended before the throw stays in the output.
 */
#include "core/utils/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/utils/DecimalDigits.h"
#include "core/utils/InvariantNumber.h"

namespace Quenzal::Utils {

namespace {

constexpr int kMaxIndexOrWidth = 1'000'000;

// A standard numeric format: one letter and an optional precision of 0 to 99.
struct NumericFormat {
    char letter = 'G';  // upper case
    bool lowerCase = false;
    std::optional<int> precision;
};

NumericFormat ParseNumericFormat(std::string_view format) {
    NumericFormat f;
    // No format means G without a precision, which integers and reals then treat in their own
    // ways.
    if (format.empty()) return f;
    const char c = format[0];
    const bool upper = c >= 'A' && c <= 'Z', lower = c >= 'a' && c <= 'z';
    if (!upper && !lower) throw FormatError("Format string is not supported: " + std::string(format));
    f.letter = upper ? c : static_cast<char>(c - 'a' + 'A');
    f.lowerCase = lower;
    std::string_view digits = format.substr(1);
    if (!digits.empty()) {
        int precision = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
        // The length test applies to the characters, not the value: "F007" is refused although it
        // reads as 7.
        if (error != std::errc{} || end != digits.data() + digits.size() || digits.size() > 2)
            throw FormatError("Format string is not supported: " + std::string(format));
        f.precision = precision;
    }
    return f;
}

char ExponentLetter(const NumericFormat& f) { return f.lowerCase ? 'e' : 'E'; }

// F, N, E, G and P, shared by integers and reals; `defaultPrecision` is the
// significant digits of the general form.
std::string FormatDecimal(const DecimalDigits& d, const NumericFormat& f, int defaultPrecision,
                          std::string_view format) {
    switch (f.letter) {
        case 'F': return d.Fixed(f.precision.value_or(2), false);
        case 'N': return d.Fixed(f.precision.value_or(2), true);
        case 'E': return d.Scientific(f.precision.value_or(6), ExponentLetter(f), 3);
        case 'P': {
            DecimalDigits percent = d;
            // Raising the exponent by 2 multiplies by 100 without arithmetic on the digits, so
            // 0.256 becomes "25.60 %" by default. A value without digits has nothing to scale.
            if (!percent.digits.empty()) percent.exponent += 2;
            return percent.Fixed(f.precision.value_or(2), true) + " %";
        }
        case 'G': {
            // G0 counts as G without a precision. The digits are rounded first, and the same
            // precision is then handed to the general form.
            const int precision = (f.precision && *f.precision > 0) ? *f.precision : defaultPrecision;
            return d.RoundedToSignificant(precision).General(precision, ExponentLetter(f));
        }
        default: throw FormatError("Format string is not supported: " + std::string(format));
    }
}

std::string Hexadecimal(std::uint64_t bits, std::size_t widthBytes, const NumericFormat& f) {
    // Cuts the sign extension down to the argument's own size: -1 held in 2 bytes gives FFFF, not
    // sixteen F's. Eight-byte values skip the mask because shifting a 64-bit number by 64 is
    // undefined.
    if (widthBytes < 8) bits &= (std::uint64_t{1} << (widthBytes * 8)) - 1;
    char buffer[20];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, bits, 16).ptr;
    std::string text(buffer, end);
    if (!f.lowerCase)
        for (char& c : text)
            if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    const int minimum = f.precision.value_or(0);
    // The precision is a minimum and never shortens: 255 under X4 gives 00FF, and under X1 still
    // FF.
    if (static_cast<int>(text.size()) < minimum) text.insert(0, static_cast<std::size_t>(minimum) - text.size(), '0');
    return text;
}

std::string FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t bits, std::size_t width,
                          std::string_view format) {
    const NumericFormat f = ParseNumericFormat(format);
    // Plain G prints every digit here; G with a precision goes on to the decimal routine, where it
    // may round.
    if (f.letter == 'D' || (f.letter == 'G' && !f.precision)) {
        std::string digits = std::to_string(magnitude);
        const int minimum = f.letter == 'D' ? f.precision.value_or(0) : 0;
        // Zeros go in before the sign is added, so -5 under D3 gives -005.
        if (static_cast<int>(digits.size()) < minimum) digits.insert(0, static_cast<std::size_t>(minimum) - digits.size(), '0');
        return (negative ? "-" : "") + digits;
    }
    if (f.letter == 'X') return Hexadecimal(bits, width, f);
    // The default of 20 is reached only by G0, and is enough for the longest 64-bit magnitude,
    // which has 20 digits.
    return FormatDecimal(DecimalDigits::FromInteger(negative, magnitude), f, 20, format);
}

// A real is first taken to 7 (float) or 15 (double) significant digits and
// only then formatted, so "{0:F2}" of 1.005 gives "1.01" and a float shows no
// binary noise in its extra decimals. Long E and G precisions keep 9 or 17.
int KeptDigits(bool isFloat, const NumericFormat& f) {
    const int precision = f.precision.value_or(0);
    // E shows one digit before the point besides its precision, so E6 already uses all 7 kept
    // digits and E7 needs more. That is why its limit is one lower than that of G; the same holds
    // for 14 and 15 below.
    if (isFloat) return (f.letter == 'E' && precision > 6) || (f.letter == 'G' && precision > 7) ? 9 : 7;
    return (f.letter == 'E' && precision > 14) || (f.letter == 'G' && precision > 15) ? 17 : 15;
}

// The general form with 15 (float: 7) digits when that text reads back as
// the same value, else with 17 (float: 9).
std::string RoundTrip(double value, bool isFloat) {
    const DecimalDigits exact = DecimalDigits::FromDouble(value);
    const int shortDigits = isFloat ? 7 : 15, longDigits = isFloat ? 9 : 17;
    // For the double sum 0.1 + 0.2, 15 digits give 0.3, which reads back as a different value, so
    // the 17-digit text 0.30000000000000004 is returned instead.
    const std::string text = exact.RoundedToSignificant(shortDigits).General(shortDigits, 'E');
    const bool same = isFloat ? InvariantNumber::ParseFloat(text) == static_cast<float>(value)
                              : InvariantNumber::ParseDouble(text) == value;
    return same ? text : exact.RoundedToSignificant(longDigits).General(longDigits, 'E');
}

std::string FormatReal(double value, bool isFloat, std::string_view format) {
    const NumericFormat f = ParseNumericFormat(format);
    // Tested ahead of the special values, so even NaN throws under D or X.
    if (f.letter == 'D' || f.letter == 'X') throw FormatError("Format specifier was invalid: " + std::string(format));
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (f.letter == 'R') return RoundTrip(value, isFloat);
    const DecimalDigits kept = DecimalDigits::FromDouble(value).RoundedToSignificant(KeptDigits(isFloat, f));
    return FormatDecimal(kept, f, isFloat ? 7 : 15, format);
}

std::uint64_t Magnitude(std::int64_t value) {
    // Negating after the cast to unsigned keeps the lowest value defined: -9223372036854775808 has
    // no positive counterpart in int64_t, but its magnitude fits in uint64_t.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// By name (G, F or no format; a value without a name by its number), or as a
// number: D in decimal, X in hexadecimal with two digits per byte.
std::string FormatEnum(std::int64_t value, std::size_t width, std::string_view (*name)(std::int64_t),
                       std::string_view format) {
    // Anything longer than one character becomes '?' and ends in the default case, so enum formats
    // take no precision.
    const char letter = format.size() == 1 ? format[0] : (format.empty() ? 'G' : '?');
    switch (letter) {
        case 'G': case 'g': case 'F': case 'f': {
            const std::string_view text = name ? name(value) : std::string_view();
            return text.empty() ? std::to_string(value) : std::string(text);
        }
        case 'D': case 'd': return FormatInteger(value < 0, Magnitude(value), static_cast<std::uint64_t>(value), width, "D");
        case 'X': case 'x': {
            // Builds a format with a two-digit precision: a width of 4 bytes gives X08 and one of
            // 8 gives X16. Keeping the given letter also keeps the case of the hexadecimal digits.
            const char hex[] = {letter, static_cast<char>('0' + width * 2 / 10), static_cast<char>('0' + width * 2 % 10)};
            return FormatInteger(value < 0, Magnitude(value), static_cast<std::uint64_t>(value), width,
                                 std::string_view(hex, sizeof hex));
        }
        default: throw FormatError("Format string can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".");
    }
}

// Counts code points, so that padding treats a non-ASCII letter as one.
std::size_t TextLength(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Parses a non-negative number below kMaxIndexOrWidth at `pos`.
int ReadNumber(std::string_view format, std::size_t& pos) {
    // At least one digit must stand exactly at pos, so "{}" and "{ 0}" both throw.
    if (pos >= format.size() || format[pos] < '0' || format[pos] > '9')
        throw FormatError("Input string was not in a correct format.");
    int value = 0;
    while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
        value = value * 10 + (format[pos] - '0');
        // Checked after each digit, so value never exceeds 9,999,999 and cannot overflow an int
        // however long the run of digits is.
        if (value >= kMaxIndexOrWidth) throw FormatError("Input string was not in a correct format.");
        ++pos;
    }
    return value;
}

void SkipSpaces(std::string_view format, std::size_t& pos) {
    while (pos < format.size() && format[pos] == ' ') ++pos;
}

// Appends literal text up to the next placeholder; returns false at the end.
bool AppendLiteral(std::string& out, std::string_view format, std::size_t& pos) {
    while (pos < format.size()) {
        const char c = format[pos++];
        // A doubled brace stands for one literal brace, so "{{0}}" yields the text {0}; a single
        // closing brace outside a placeholder is an error.
        if (c == '}') {
            if (pos < format.size() && format[pos] == '}') {
                ++pos;
            } else {
                throw FormatError("Input string was not in a correct format.");
            }
        } else if (c == '{') {
            if (pos < format.size() && format[pos] == '{') {
                ++pos;
            } else {
                // Leaves pos just past the opening brace, where the caller expects the index.
                return true;
            }
        }
        out += c;
    }
    return false;
}

}  // namespace

// Only numbers and enums look at the format; for the other kinds it is ignored without being
// checked.
void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    switch (kind_) {
        case Kind::Bool: out += integer_ ? "True" : "False"; return;
        case Kind::Char: out += static_cast<char>(integer_); return;
        case Kind::Text: out += text_; return;
        case Kind::Object: out += toString_(object_); return;
        case Kind::Signed:
            out += FormatInteger(integer_ < 0, Magnitude(integer_), static_cast<std::uint64_t>(integer_), width_, format);
            return;
        case Kind::Unsigned: out += FormatInteger(false, unsigned_, unsigned_, width_, format); return;
        case Kind::Float: out += FormatReal(real_, true, format); return;
        case Kind::Double: out += FormatReal(real_, false, format); return;
        case Kind::Enum: out += FormatEnum(integer_, width_, enumName_, format); return;
    }
}

void AppendFormat(std::string& out, std::string_view format, FormatArgs args) {
    std::size_t pos = 0;
    while (AppendLiteral(out, format, pos)) {
        const int index = ReadNumber(format, pos);
        SkipSpaces(format, pos);
        bool leftJustify = false;
        int width = 0;
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            SkipSpaces(format, pos);
            if (pos < format.size() && format[pos] == '-') {
                leftJustify = true;
                ++pos;
            }
            // The minus sign must touch the width: spaces are skipped before it but not after it,
            // so "{0,- 5}" throws.
            width = ReadNumber(format, pos);
            SkipSpaces(format, pos);
        }
        std::string_view itemFormat;
        if (pos < format.size() && format[pos] == ':') {
            const std::size_t start = ++pos;
            // The item format runs up to the first closing brace and keeps its spaces. Braces
            // cannot be escaped inside it.
            while (pos < format.size() && format[pos] != '}') {
                if (format[pos] == '{') throw FormatError("Input string was not in a correct format.");
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
        }
        if (pos >= format.size() || format[pos] != '}') throw FormatError("Input string was not in a correct format.");
        ++pos;
        // Checked once the placeholder has been read to its end, so a syntax error is reported
        // ahead of an index out of range.
        if (static_cast<std::size_t>(index) >= args.size())
            throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");

        // Built apart from the output because right-justified text needs its length known before
        // the leading spaces are written.
        std::string item;
        args[static_cast<std::size_t>(index)].AppendTo(item, itemFormat);
        const std::size_t length = TextLength(item);
        // The width is a minimum: 42 in a width of 6 gets 4 spaces, while longer text is kept
        // whole. Comparing first stops the unsigned subtraction from wrapping.
        const std::size_t padding = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
        if (!leftJustify) out.append(padding, ' ');
        out += item;
        if (leftJustify) out.append(padding, ' ');
    }
}

std::string Format(std::string_view format, FormatArgs args) {
    std::string out;
    // Only a guess at the final size to save reallocations; longer results still grow the string.
    out.reserve(format.size() + 16 * args.size());
    AppendFormat(out, format, args);
    return out;
}

}  // namespace Quenzal::Utils
