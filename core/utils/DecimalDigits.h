#pragma once
#include <cstdint>
#include <string>

// The decimal digits of a number, rounded the invariant way (half away from
// zero) and laid out in fixed, scientific or general notation. Shared by
// number writing and the composite formatter.

namespace Quenzal::Utils {

struct DecimalDigits {
    bool negative = false;
    // Significant digits without leading or trailing zeros; empty for zero.
    std::string digits;
    // The power of ten of the first digit: value = d0.d1d2... * 10^exponent.
    int exponent = 0;

    // Finite values only.
    static DecimalDigits FromDouble(double value);
    static DecimalDigits FromInteger(bool negative, std::uint64_t magnitude);

    // Half away from zero, to `count` significant digits.
    DecimalDigits RoundedToSignificant(int count) const;
    // Half away from zero, to `decimals` digits after the point.
    DecimalDigits RoundedToDecimals(int decimals) const;

    // Fixed notation with exactly `decimals` digits after the point, "," every
    // three integer digits when `groups`. A value that shows only zeros has no sign.
    std::string Fixed(int decimals, bool groups) const;
    // d.ddd followed by `e`, the exponent's sign and at least `exponentDigits` digits.
    std::string Scientific(int decimals, char e, int exponentDigits) const;
    // The shortest of the two for `precision` significant digits (digits
    // already rounded): fixed unless the exponent is below -4 or at least
    // `precision`; trailing zeros dropped; exponent of at least two digits.
    std::string General(int precision, char e) const;
};

}  // namespace Quenzal::Utils
