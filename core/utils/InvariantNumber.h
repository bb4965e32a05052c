#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as texts in the invariant culture, whatever the process locale.

namespace Quenzal::Utils::InvariantNumber {

// The general form: at most 7 (float) or 15 (double) significant digits,
// rounded half away from zero; fixed notation unless the decimal exponent is
// below -4 or at least the digit count, then "1.5E+20" / "1E-05".
// "NaN", "Infinity" and "-Infinity" for the special values.
std::string ToString(float value);
std::string ToString(double value);

// Lenient reading: blanks around; a sign before or after the digits;
// parentheses for a negative value; "," group separators after the first
// digit; one "." decimal point; an exponent "e"/"E" with an optional sign; the
// currency sign "¤" once. Integer types accept a fraction only when it is
// zero, and every type checks its range (a float or double that would be
// infinite fails; "NaN", "Infinity" and "-Infinity" are read as such).
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::uint32_t> ParseUInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Quenzal::Utils::InvariantNumber
