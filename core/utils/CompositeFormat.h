#pragma once
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/utils/EnumNames.h"

// Composite formatting of texts and log lines: "{index[,alignment][:format]}"
// placeholders, "{{" and "}}" for literal braces, invariant culture.
//
//   Format("{0} of {1,3}: {2:D2}", "Level", 7, 5)  ->  "Level of   7: 05"
//
// Booleans render as "True"/"False", named enumerations by name, floats with
// 7 and doubles with 15 significant digits. Numeric format strings: D, X, F,
// N, E, G and P (either case) with an optional precision of 0 to 99.

namespace Quenzal::Utils {

// A malformed format text, an argument index past the arguments, or a format
// string the argument's type does not know.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a composite format. It refers to the caller's value, which
// must outlive it; it is meant to live inside one formatting call. Conversion
// to text happens only when the placeholder is rendered.
class FormatArg {
public:
    template <std::same_as<bool> B>
    FormatArg(B value) : kind_(Kind::Bool) { integer_ = value ? 1 : 0; }

    template <std::same_as<char> C>
    FormatArg(C value) : kind_(Kind::Char) { integer_ = static_cast<unsigned char>(value); }

    template <std::integral I>
        requires(!std::same_as<I, bool> && !std::same_as<I, char>)
    FormatArg(I value) : kind_(std::is_signed_v<I> ? Kind::Signed : Kind::Unsigned), width_(sizeof(I)) {
        if constexpr (std::is_signed_v<I>)
            integer_ = static_cast<std::int64_t>(value);
        else
            unsigned_ = static_cast<std::uint64_t>(value);
    }

    template <std::same_as<float> F>
    FormatArg(F value) : kind_(Kind::Float) { real_ = value; }

    template <std::same_as<double> D>
    FormatArg(D value) : kind_(Kind::Double) { real_ = value; }

    FormatArg(const char* text) : kind_(Kind::Text), text_(text ? std::string_view(text) : std::string_view()) {}
    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}

    // Enumerations render by name (a value without a name by its number).
    template <class E>
        requires std::is_enum_v<E>
    FormatArg(E value) : kind_(Kind::Enum), width_(sizeof(E)) {
        integer_ = static_cast<std::int64_t>(value);
        if constexpr (NamedEnum<E>) enumName_ = [](std::int64_t v) { return EnumName(static_cast<E>(v)); };
    }

    // Any object with a `std::string ToString() const` member.
    template <class T>
        requires requires(const T& t) { { t.ToString() } -> std::convertible_to<std::string>; }
    FormatArg(const T& object) : kind_(Kind::Object), object_(&object) {
        toString_ = [](const void* o) { return std::string(static_cast<const T*>(o)->ToString()); };
    }

    // Appends the argument rendered with `format` (the text after ':' in the
    // placeholder, empty when there is none).
    void AppendTo(std::string& out, std::string_view format) const;

private:
    enum class Kind { Bool, Char, Signed, Unsigned, Float, Double, Text, Enum, Object };

    Kind kind_;
    std::size_t width_ = 0;  // bytes of an integer or enumeration, for hexadecimal
    union {
        std::int64_t integer_ = 0;
        std::uint64_t unsigned_;
        double real_;
    };
    std::string_view text_;
    const void* object_ = nullptr;
    std::string (*toString_)(const void*) = nullptr;
    std::string_view (*enumName_)(std::int64_t) = nullptr;
};

template <class T>
concept Formattable = std::constructible_from<FormatArg, const T&>;

using FormatArgs = std::span<const FormatArg>;

// Appends the composite formatting of `format` with `args` to `out`.
// Throws FormatError; `out` may then hold part of the text.
void AppendFormat(std::string& out, std::string_view format, FormatArgs args);

std::string Format(std::string_view format, FormatArgs args);

template <Formattable... A>
std::string Format(std::string_view format, const A&... args) {
    const FormatArg packed[sizeof...(A) + 1] = {FormatArg(args)..., FormatArg("")};
    return Format(format, FormatArgs(packed, sizeof...(A)));
}

}  // namespace Quenzal::Utils
