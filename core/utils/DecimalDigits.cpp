/*
 * Reduces a number to a sign, digits and a power of ten, rounds those digits as text, and lays
 * them out. FromDouble and FromInteger normalise through StripZeros; the two rounding methods
 * differ only in how many digits they ask RoundAt to keep. Fixed and Scientific round first and
 * then lay out the result, while General prints the digits as they stand, so its caller rounds
 * beforehand. Zero is an empty digit string with exponent 0, and DigitAt supplies the zeros a
 * layout needs.
 */
#include "core/utils/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Quenzal::Utils {

namespace {
// Digits beyond the 17 a double needs, so that rounding at 7 or 15 digits sees
// whether the rest of the exact value is above, at or below one half.
constexpr int kExtraDigits = 25;

void StripZeros(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Dropping trailing zeros leaves the exponent alone, but each leading zero removed moves the
    // first digit one place down: "05" with exponent 2 becomes "5" with exponent 1.
    const auto firstNonZero = d.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    d.digits.erase(0, firstNonZero);
    d.exponent -= static_cast<int>(firstNonZero);
}

// Keeps the first `keep` digits (keep may be 0 or negative: nothing kept),
// rounding half away from zero on the digit that follows.
DecimalDigits RoundAt(const DecimalDigits& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return d;
    DecimalDigits r = d;
    // From RoundedToDecimals, a negative count means the value is below a tenth of the last kept
    // place, so it is zero whatever its digits: 0.0004 to 2 decimals gives -1.
    if (keep < 0) {
        r.digits.clear();
        r.exponent = 0;
        return r;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    r.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0 && r.digits[static_cast<std::size_t>(i)] == '9'; --i) r.digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++r.digits[static_cast<std::size_t>(i)];
        } else {
            // The carry ran through all kept digits, or none was kept. 9.996 to 2 decimals goes
            // from "999" to "000" to "1000" with exponent 1, which is 10; 0.7 to 0 decimals keeps
            // nothing and becomes 1.
            r.digits.insert(r.digits.begin(), '1');
            ++r.exponent;
        }
    }
    StripZeros(r);
    if (r.digits.empty()) r.exponent = 0;
    return r;
}

std::string Grouped(const std::string& integerDigits) {
    std::string out;
    const int n = static_cast<int>(integerDigits.size());
    for (int i = 0; i < n; ++i) {
        // Groups are counted from the right: in "1234567" commas fall where 6 and 3 digits remain.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integerDigits[static_cast<std::size_t>(i)];
    }
    return out;
}

// The digit at power of ten `power`, '0' outside the digits.
char DigitAt(const DecimalDigits& d, int power) {
    const int index = d.exponent - power;
    return (index >= 0 && index < static_cast<int>(d.digits.size())) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

std::string ExponentText(int exponent, char e, int minDigits) {
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return std::string(1, e) + (exponent < 0 ? '-' : '+') + digits;
}
}  // namespace

DecimalDigits DecimalDigits::FromDouble(double value) {
    DecimalDigits d;
    d.negative = std::signbit(value);
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific,
                                      17 + kExtraDigits - 1);
    (void)error;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto ePos = text.find('e');
    for (char c : text.substr(0, ePos))
        if (c != '.') d.digits += c;
    // from_chars accepts a minus sign but not a plus, so a plus is skipped here.
    std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(), d.exponent);
    StripZeros(d);
    return d;
}

DecimalDigits DecimalDigits::FromInteger(bool negative, std::uint64_t magnitude) {
    DecimalDigits d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    // Set before StripZeros shortens the digits: 1200 gets exponent 3 and ends as "12".
    d.exponent = static_cast<int>(d.digits.size()) - 1;
    StripZeros(d);
    return d;
}

DecimalDigits DecimalDigits::RoundedToSignificant(int count) const {
    return RoundAt(*this, count);
}

DecimalDigits DecimalDigits::RoundedToDecimals(int decimals) const {
    return RoundAt(*this, exponent + decimals + 1);
}

std::string DecimalDigits::Fixed(int decimals, bool groups) const {
    const DecimalDigits r = RoundedToDecimals(decimals);
    std::string integerPart;
    for (int p = std::max(r.exponent, 0); p >= 0; --p) integerPart += DigitAt(r, p);
    // The sign is decided after rounding, so -0.004 to 2 decimals gives "0.00".
    std::string out = (r.negative && !r.digits.empty()) ? "-" : "";
    out += groups ? Grouped(integerPart) : integerPart;
    if (decimals > 0) {
        out += '.';
        for (int p = -1; p >= -decimals; --p) out += DigitAt(r, p);
    }
    return out;
}

std::string DecimalDigits::Scientific(int decimals, char e, int exponentDigits) const {
    // Rounding can raise the exponent, so the layout reads it from r: 9.96 with 1 decimal becomes
    // 1.0 with exponent 1.
    const DecimalDigits r = RoundedToSignificant(decimals + 1);
    std::string out = (r.negative && !r.digits.empty()) ? "-" : "";
    out += DigitAt(r, r.exponent);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += DigitAt(r, r.exponent - i);
    }
    return out + ExponentText(r.exponent, e, exponentDigits);
}

std::string DecimalDigits::General(int precision, char e) const {
    // Also keeps digits[0] below from reading an empty string, and drops the sign of a negative
    // zero.
    if (digits.empty()) return "0";
    std::string out = negative ? "-" : "";
    // Digits right of the point: 1234.5 is "12345" with exponent 3, so 5 - 1 - 3 = 1. For 1200 it
    // is -2 and no point is written.
    const int fraction = static_cast<int>(digits.size()) - 1 - exponent;
    if (exponent >= -5 + 1 && exponent < precision) {
        for (int p = std::max(exponent, 0); p >= 0; --p) out += DigitAt(*this, p);
        if (fraction > 0) {
            out += '.';
            for (int p = -1; p >= -fraction; --p) out += DigitAt(*this, p);
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) out += '.' + digits.substr(1);
    return out + ExponentText(exponent, e, 2);
}

}  // namespace Quenzal::Utils
