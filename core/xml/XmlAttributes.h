#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/utils/DateTime.h"
#include "core/utils/EnumNames.h"
#include "core/xml/XmlRecords.h"
#include "platform/SystemLanguage.h"

// Typed attributes of one element. Every reader comes as TryGetAttrValue
// (true only for a present and readable attribute; otherwise false with the
// type's empty value) and as GetAttrValue (the value, else `def`). Numbers are
// read leniently and written in the invariant form; enumerations by name.
// A null element raises XmlError.

namespace Quenzal::Utils::XmlUtils {

// A time span held as milliseconds (TimeDelta of the game state).
template <class T>
concept MillisecondSpan = requires(const T& span, std::int64_t ms) {
    { T::FromMsLong(ms) } -> std::same_as<T>;
    { span.MsLong() } -> std::convertible_to<std::int64_t>;
    { T::Zero } -> std::convertible_to<T>;
};

bool HasAttrValue(XmlElement node, std::string_view name);

// "true"/"false" in any letter case, blanks around allowed.
bool TryGetAttrValue(XmlElement node, std::string_view name, bool& result);
bool TryGetAttrValue(XmlElement node, std::string_view name, std::uint32_t& result);
bool TryGetAttrValue(XmlElement node, std::string_view name, std::int32_t& result);
bool TryGetAttrValue(XmlElement node, std::string_view name, std::uint64_t& result);
bool TryGetAttrValue(XmlElement node, std::string_view name, std::int64_t& result);
bool TryGetAttrValue(XmlElement node, std::string_view name, float& result);
bool TryGetAttrValue(XmlElement node, std::string_view name, double& result);
// The value as it stands, an empty one included.
bool TryGetAttrValue(XmlElement node, std::string_view name, std::string& result);
// Unix seconds, else "yyyy-MM-dd HH-mm", else "yyyy-MM-dd"; fails with
// DateTime::MinValue().
bool TryGetAttrValue(XmlElement node, std::string_view name, DateTime& result);
// The exact name (letter case included) or a decimal number; fails with Unknown.
bool TryGetAttrValue(XmlElement node, std::string_view name, Engine::SystemLanguage& result);

// A value name in any letter case, or a decimal number; fails with the value 0.
template <NamedEnum E>
bool TryGetAttrValue(XmlElement node, std::string_view name, E& result);

// Whole milliseconds; fails with T::Zero.
template <MillisecondSpan T>
bool TryGetAttrValue(XmlElement node, std::string_view name, T& result) {
    std::int64_t ms = 0;
    const bool ok = TryGetAttrValue(node, name, ms);
    result = ok ? T::FromMsLong(ms) : T(T::Zero);
    return ok;
}

bool GetAttrValue(XmlElement node, std::string_view name, bool def);
std::uint32_t GetAttrValue(XmlElement node, std::string_view name, std::uint32_t def);
std::int32_t GetAttrValue(XmlElement node, std::string_view name, std::int32_t def);
std::uint64_t GetAttrValue(XmlElement node, std::string_view name, std::uint64_t def);
std::int64_t GetAttrValue(XmlElement node, std::string_view name, std::int64_t def);
float GetAttrValue(XmlElement node, std::string_view name, float def);
double GetAttrValue(XmlElement node, std::string_view name, double def);
std::string GetAttrValue(XmlElement node, std::string_view name, const std::string& def);
std::string GetAttrValue(XmlElement node, std::string_view name, const char* def);
DateTime GetAttrValue(XmlElement node, std::string_view name, const DateTime& def);
Engine::SystemLanguage GetAttrValue(XmlElement node, std::string_view name, Engine::SystemLanguage def);

template <NamedEnum E>
E GetAttrValue(XmlElement node, std::string_view name, E def) {
    E value{};
    return TryGetAttrValue(node, name, value) ? value : def;
}

// The value when present and readable, else `def`.
template <NamedEnum E>
std::optional<E> GetAttrValue(XmlElement node, std::string_view name, std::optional<E> def) {
    E value{};
    return TryGetAttrValue(node, name, value) ? std::optional<E>(value) : def;
}

template <MillisecondSpan T>
T GetAttrValue(XmlElement node, std::string_view name, const T& def) {
    T value = T::Zero;
    return TryGetAttrValue(node, name, value) ? value : def;
}

// The text when present and not empty; otherwise raises XmlError
// "XmlUtils. GetNotEmptyStringAttr. string attribute wrong(<name>)".
std::string GetNotEmptyStringAttr(XmlElement node, std::string_view name);

// Sets the attribute (replacing one of the same name) to the written form:
// "True"/"False", invariant numbers (floats with 7, doubles with 15
// significant digits), Unix seconds, whole milliseconds, enumeration names.
void AddAttrValue(XmlElement elem, std::string_view name, bool value);
void AddAttrValue(XmlElement elem, std::string_view name, std::uint32_t value);
void AddAttrValue(XmlElement elem, std::string_view name, std::int32_t value);
void AddAttrValue(XmlElement elem, std::string_view name, std::uint64_t value);
void AddAttrValue(XmlElement elem, std::string_view name, std::int64_t value);
void AddAttrValue(XmlElement elem, std::string_view name, float value);
void AddAttrValue(XmlElement elem, std::string_view name, double value);
void AddAttrValue(XmlElement elem, std::string_view name, std::string_view value);
void AddAttrValue(XmlElement elem, std::string_view name, const std::string& value);
void AddAttrValue(XmlElement elem, std::string_view name, const char* value);
void AddAttrValue(XmlElement elem, std::string_view name, const DateTime& value);
void AddAttrValue(XmlElement elem, std::string_view name, Engine::SystemLanguage value);

template <NamedEnum E>
void AddAttrValue(XmlElement elem, std::string_view name, E value) {
    AddAttrValue(elem, name, EnumToString(value));
}

template <MillisecondSpan T>
void AddAttrValue(XmlElement elem, std::string_view name, const T& value) {
    AddAttrValue(elem, name, static_cast<std::int64_t>(value.MsLong()));
}

// Reads the attribute as V; when that fails returns false and changes
// nothing, else writes map(value) back and returns true. V is bool, an
// integer of 32 or 64 bits, float, double or std::string:
//   XmlUtils::TryChangeAttr<int>(node, "count", [](int c) { return c + 1; });
template <class V, class Map>
bool TryChangeAttr(XmlElement node, std::string_view name, Map map) {
    V value{};
    if (!TryGetAttrValue(node, name, value)) return false;
    AddAttrValue(node, name, static_cast<V>(map(value)));
    return true;
}

namespace Detail {
// The attribute's text, or nullopt when absent; raises XmlError for a null element.
std::optional<std::string_view> AttributeText(XmlElement node, std::string_view name);
}  // namespace Detail

template <NamedEnum E>
bool TryGetAttrValue(XmlElement node, std::string_view name, E& result) {
    std::optional<E> parsed;
    if (auto text = Detail::AttributeText(node, name)) parsed = EnumParse<E>(*text);
    result = parsed.value_or(E{});
    return parsed.has_value();
}

}  // namespace Quenzal::Utils::XmlUtils
