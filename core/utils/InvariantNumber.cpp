#include "core/utils/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/utils/DecimalDigits.h"

namespace Quenzal::Utils::InvariantNumber {

namespace {

constexpr std::string_view kCurrencySign = "\xC2\xA4";  // ¤, the invariant currency symbol
// Significant digits kept from a text; a non-zero digit beyond them only
// decides rounding.
constexpr std::size_t kMaxDigits = 800;

// A number read from text: value = 0.digits * 10^scale.
struct ParsedNumber {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    long scale = 0;
    bool fractionSeen = false;  // a decimal point was read
    bool nonZeroTail = false;   // a non-zero digit beyond kMaxDigits
};

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool AtEnd() const { return pos_ >= text_.size(); }
    void Next() { ++pos_; }
    bool Take(std::string_view token) {
        if (text_.substr(pos_, token.size()) != token) return false;
        pos_ += token.size();
        return true;
    }
    std::size_t Position() const { return pos_; }
    void Rewind(std::size_t pos) { pos_ = pos; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The invariant culture's number grammar with every style allowed.
std::optional<ParsedNumber> ParseNumber(std::string_view text) {
    Reader in(text);
    ParsedNumber n;
    bool sign = false, parens = false, currency = false;

    // Leading part: blanks, one sign or "(", one currency sign. A blank may
    // not follow a sign unless a currency sign came too ("- 5" is refused).
    for (;;) {
        const char c = in.Peek();
        if (IsBlank(c) && !(sign && !currency)) {
            in.Next();
        } else if (!sign && (c == '+' || c == '-')) {
            sign = true;
            n.negative = c == '-';
            in.Next();
        } else if (!sign && c == '(') {
            sign = parens = n.negative = true;
            in.Next();
        } else if (!currency && in.Take(kCurrencySign)) {
            currency = true;
        } else {
            break;
        }
    }

    // Digits with group separators (after a first digit, before the point)
    // and one decimal point.
    bool digitsSeen = false, nonZero = false;
    for (;;) {
        const char c = in.Peek();
        if (IsDigit(c)) {
            digitsSeen = true;
            if (c != '0' || nonZero) {
                if (n.digits.size() < kMaxDigits)
                    n.digits += c;
                else if (c != '0')
                    n.nonZeroTail = true;
                if (!n.fractionSeen) ++n.scale;
                nonZero = true;
            } else if (n.fractionSeen) {
                --n.scale;
            }
        } else if (c == '.' && !n.fractionSeen) {
            n.fractionSeen = true;
        } else if (c == ',' && digitsSeen && !n.fractionSeen) {
            // a group separator: skipped
        } else {
            break;
        }
        in.Next();
    }
    if (!digitsSeen) return std::nullopt;

    // Exponent; an "e" without digits after it is not part of the number.
    if (in.Peek() == 'e' || in.Peek() == 'E') {
        const std::size_t mark = in.Position();
        in.Next();
        bool negativeExponent = false;
        if (in.Peek() == '+' || in.Peek() == '-') {
            negativeExponent = in.Peek() == '-';
            in.Next();
        }
        if (IsDigit(in.Peek())) {
            long exponent = 0;
            while (IsDigit(in.Peek())) {
                if (exponent <= 1000) exponent = exponent * 10 + (in.Peek() - '0');
                in.Next();
            }
            if (exponent > 1000) exponent = 9999;
            n.scale += negativeExponent ? -exponent : exponent;
        } else {
            in.Rewind(mark);
        }
    }

    // Trailing part: blanks, a sign when none came before, ")" closing "(",
    // the currency sign when none came before.
    for (;;) {
        const char c = in.Peek();
        if (IsBlank(c)) {
            in.Next();
        } else if (!sign && (c == '+' || c == '-')) {
            sign = true;
            n.negative = c == '-';
            in.Next();
        } else if (c == ')' && parens) {
            parens = false;
            in.Next();
        } else if (!currency && in.Take(kCurrencySign)) {
            currency = true;
        } else {
            break;
        }
    }
    if (parens || !in.AtEnd()) return std::nullopt;

    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (!nonZero) {
        n.scale = 0;
        if (!n.fractionSeen) n.negative = false;
    }
    return n;
}

// The magnitude of a whole number, or nullopt when it has a non-zero
// fraction or exceeds 64 bits.
std::optional<std::uint64_t> WholeMagnitude(const ParsedNumber& n) {
    if (n.nonZeroTail || n.scale < static_cast<long>(n.digits.size()) || n.scale > 20) return std::nullopt;
    std::uint64_t value = 0;
    for (long i = 0; i < n.scale; ++i) {
        const unsigned digit = i < static_cast<long>(n.digits.size()) ? static_cast<unsigned>(n.digits[static_cast<std::size_t>(i)] - '0') : 0;
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// The plain forms most texts take, "-12" or "0.25" (a minus sign, digits and,
// when `fraction`, a point between digits), short enough to stay within
// every type's range as a real: read straight away, to the values the full
// grammar below gives them.
constexpr std::size_t kPlainDigits = 18;

bool IsPlainDecimal(std::string_view text, bool fraction) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty() || text.size() > kPlainDigits) return false;
    const std::size_t point = fraction ? text.find('.') : std::string_view::npos;
    if (point == 0 || point == text.size() - 1) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != point && !IsDigit(text[i])) return false;
    return true;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    if (IsPlainDecimal(text, false)) {
        std::int64_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            (value > 0 && static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
            return std::nullopt;
        return static_cast<T>(value);
    }
    const auto n = ParseNumber(text);
    if (!n) return std::nullopt;
    const auto magnitude = WholeMagnitude(*n);
    if (!magnitude) return std::nullopt;
    if constexpr (std::is_signed_v<T>) {
        const auto limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + (n->negative ? 1u : 0u);
        if (*magnitude > limit) return std::nullopt;
        return n->negative ? static_cast<T>(-static_cast<std::int64_t>(*magnitude - 1) - 1) : static_cast<T>(*magnitude);
    } else {
        if (n->negative || *magnitude > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(*magnitude);
    }
}

template <class T>
std::optional<T> SpecialValue(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<T>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
    return std::nullopt;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    if (IsPlainDecimal(text, true)) {
        T value{};
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }
    const auto n = ParseNumber(text);
    if (!n) return SpecialValue<T>(text);
    if (n->digits.empty()) return n->negative ? -T(0) : T(0);
    // "0.<digits>e<scale>" in the form from_chars reads; a non-zero tail
    // becomes a last digit 1 so that rounding still sees it.
    std::string plain = n->digits + (n->nonZeroTail ? "1" : "");
    const long exponent = n->scale - static_cast<long>(plain.size());
    plain += 'e' + std::to_string(exponent);
    T value{};
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        if (n->scale > 0) return std::nullopt;  // beyond the type's range
        value = 0;                              // too small: zero
    } else if (error != std::errc{} || std::isinf(value)) {
        return std::nullopt;
    }
    return n->negative ? -value : value;
}

template <class T>
std::string RealToString(T value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return DecimalDigits::FromDouble(static_cast<double>(value)).RoundedToSignificant(precision).General(precision, 'E');
}

}  // namespace

std::string ToString(float value) { return RealToString(value, 7); }
std::string ToString(double value) { return RealToString(value, 15); }

std::optional<std::int32_t> ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::uint32_t> ParseUInt32(std::string_view text) { return ParseInteger<std::uint32_t>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }
std::optional<std::uint64_t> ParseUInt64(std::string_view text) { return ParseInteger<std::uint64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseReal<double>(text); }

}  // namespace Quenzal::Utils::InvariantNumber
