#pragma once
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// One name table per enumeration, shared by writing names, reading them back
// and listing the values in value order.
//
// Declaring a named enumeration (in any namespace):
//
//   #define MY_COLOURS(X) X(Red, 0) X(Green, 1) X(Blue, 5)
//   QUENZAL_NAMED_ENUM(Colour, std::int32_t, MY_COLOURS)
//
// declares `enum class Colour : std::int32_t { Red = 0, Green = 1, Blue = 5 }`
// and its table (listed in value order). Names are read back case-insensitively.
// Enumerations whose names come from elsewhere specialise EnumTraits instead.

namespace Quenzal::Utils {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

namespace EnumNamesDetail {
template <class E, std::size_t N>
constexpr bool InValueOrder(const std::array<EnumEntry<E>, N>& entries) {
    for (std::size_t i = 1; i < N; ++i)
        if (!(static_cast<std::underlying_type_t<E>>(entries[i - 1].value) <
              static_cast<std::underlying_type_t<E>>(entries[i].value)))
            return false;
    return true;
}
}  // namespace EnumNamesDetail

// The table written by QUENZAL_NAMED_ENUM, found by argument-dependent
// lookup of `QuenzalEnumEntries(E)` in the enumeration's namespace.
template <class E>
concept HasEnumEntriesHook = requires(E value) { QuenzalEnumEntries(value); };

// Traits of an enumeration without a name table: none.
template <class E>
struct EnumTraits {};

template <class E>
    requires HasEnumEntriesHook<E>
struct EnumTraits<E> {
    static constexpr auto kEntries = QuenzalEnumEntries(E{});
    static_assert(EnumNamesDetail::InValueOrder(kEntries), "enum table must list values in increasing order");
    static constexpr bool CaseSensitive = false;
    static std::span<const EnumEntry<E>> Entries() { return kEntries; }
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumTraits<E>::Entries() } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

namespace EnumNamesDetail {
inline bool EqualNames(std::string_view a, std::string_view b, bool caseSensitive) {
    if (a.size() != b.size()) return false;
    if (caseSensitive) return a == b;
    return std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}
}  // namespace EnumNamesDetail

// The value's name, or "" when the value has none.
template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& entry : EnumTraits<E>::Entries())
        if (entry.value == value) return entry.name;
    return {};
}

// The value's name, or its decimal number when it has none.
template <NamedEnum E>
std::string EnumToString(E value) {
    if (auto name = EnumName(value); !name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// A value name only: case-insensitive, or exact for case-sensitive tables.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumTraits<E>::Entries())
        if (EnumNamesDetail::EqualNames(entry.name, name, EnumTraits<E>::CaseSensitive)) return entry.value;
    return std::nullopt;
}

// A value name matched exactly, letter case included, whatever the table's rule.
template <NamedEnum E>
std::optional<E> EnumFromExactName(std::string_view name) {
    for (const auto& entry : EnumTraits<E>::Entries())
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// A value name (as EnumFromName) or a decimal number, which is taken as the
// value itself even when no name has it. Blanks around the text are allowed.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (auto byName = EnumFromName<E>(text)) return byName;
    using U = std::underlying_type_t<E>;
    std::string_view digits = text;
    const bool plus = !digits.empty() && digits.front() == '+';
    if (plus) digits.remove_prefix(1);
    if (digits.empty() || (plus && digits.front() == '-')) return std::nullopt;
    U number{};
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<E>(number);
}

// Every named value, in value order.
template <NamedEnum E>
std::span<const EnumEntry<E>> EnumEntries() {
    return EnumTraits<E>::Entries();
}

}  // namespace Quenzal::Utils

#define QUENZAL_ENUM_VALUE_(name, value) name = value,
#define QUENZAL_ENUM_ENTRY_(name, value) ::Quenzal::Utils::EnumEntry<QuenzalEnum_>{QuenzalEnum_::name, #name},

// Declares `enum class Name : Underlying` from an X-macro list of (name, value)
// pairs, together with its name table.
#define QUENZAL_NAMED_ENUM(Name, Underlying, LIST)                                  \
    enum class Name : Underlying { LIST(QUENZAL_ENUM_VALUE_) };                     \
    constexpr auto QuenzalEnumEntries(Name) {                                       \
        using QuenzalEnum_ = Name;                                                  \
        return std::to_array<::Quenzal::Utils::EnumEntry<Name>>({LIST(QUENZAL_ENUM_ENTRY_)}); \
    }
