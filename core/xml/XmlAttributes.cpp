/*
 * Reads and writes typed values in element attributes. Reads go through AttributeText, which finds
 * the attribute, and then a parser for the type that answers with an empty optional on bad text.
 * TryGetAttrValue reports success, and GetAttrValue builds on it to give the caller's default for
 * both missing and unparsable text. Writes turn the value into text and end in the string_view
 * overload of AddAttrValue, in forms meant for the matching parser. Overload choice matters
 * throughout, because a character pointer converts to bool more readily than to a string class.
 */
#include "core/xml/XmlAttributes.h"

#include <cstring>

#include "core/utils/InvariantNumber.h"
#include "core/utils/SystemLanguageNames.h"
#include "core/utils/TimeUtils.h"
#include "core/xml/XmlChildren.h"
#include "core/xml/XmlError.h"

namespace Quenzal::Utils::XmlUtils {

namespace {

// Compared in place: measuring every attribute's name first costs more than
// the comparison, which mostly stops at the first character.
bool NameIs(const char* attributeName, std::string_view name) {
    // For an empty attribute name the first character is the terminator, which differs from the
    // wanted one, so the test needs no length check.
    if (!name.empty() && attributeName[0] != name.front()) return false;
    // The terminator test refuses longer names: "lives" does not match "livesMax". It is reached
    // only after the whole prefix matched, so the index stays inside the attribute's name.
    return std::strncmp(attributeName, name.data(), name.size()) == 0 && attributeName[name.size()] == '\0';
}

// The first match wins when a name occurs twice. Without a match the empty handle returned tests
// as false.
pugi::xml_attribute FindAttribute(XmlElement node, std::string_view name) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        if (NameIs(a.name(), name)) return a;
    return {};
}

template <class T>
bool ReadWith(XmlElement node, std::string_view name, T& result, std::optional<T> (*parse)(std::string_view)) {
    std::optional<T> value;
    if (auto text = Detail::AttributeText(node, name)) value = parse(*text);
    // The result is overwritten on failure too, with the type's zero or empty value, so a caller
    // cannot keep a default in it beforehand.
    result = value.value_or(T{});
    return value.has_value();
}

std::optional<bool> ParseBool(std::string_view text) {
    // Space and the five control characters from tab to carriage return, tested by hand so that
    // the locale has no say.
    auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if ((text[i] | 0x20) != word[i]) return false;
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

// The caller must have checked that the whole span lies inside the text. Signs and blanks are
// refused, and the spans of two and four digits used here cannot overflow an int.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t count) {
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Exactly "yyyy-MM-dd" or "yyyy-MM-dd HH-mm".
std::optional<DateTime> ParseDateText(std::string_view text) {
    // The two exact lengths make the fixed positions below valid to read.
    if (text.size() != 10 && text.size() != 16) return std::nullopt;
    if (text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    // The calendar check comes before the DateTime is built, so "2023-02-29" ends as an empty
    // result.
    if (!year || !month || !day || !DateTime::IsValidDate(*year, *month, *day)) return std::nullopt;
    int hour = 0, minute = 0;
    if (text.size() == 16) {
        if (text[10] != ' ' || text[13] != '-') return std::nullopt;
        const auto h = Digits(text, 11, 2), m = Digits(text, 14, 2);
        if (!h || !m || *h > 23 || *m > 59) return std::nullopt;
        hour = *h;
        minute = *m;
    }
    return DateTime(*year, *month, *day, hour, minute);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    // The Unix seconds that the calendar holds (years 1 to 9999).
    constexpr std::int64_t kMinSeconds = -62'135'596'800, kMaxSeconds = 253'402'300'799;
    // Numbers are tried first, so "2024" means 2024 seconds after the origin, not a year.
    if (auto seconds = InvariantNumber::ParseInt64(text)) {
        // Checked before converting because ConvertFromUnixTimestamp throws outside the calendar,
        // while a parser here has to answer with an empty result. Seconds in this range fit a
        // double exactly.
        if (*seconds < kMinSeconds || *seconds > kMaxSeconds) return std::nullopt;
        return TimeUtils::ConvertFromUnixTimestamp(static_cast<double>(*seconds));
    }
    return ParseDateText(text);
}

// Accepts whatever it is given, so reading a string fails only when the attribute is absent. An
// empty attribute is a success.
std::optional<std::string> ParseText(std::string_view text) { return std::string(text); }

}  // namespace

// The view points into the document's own memory: copy it before the attribute is changed or the
// document goes away.
std::optional<std::string_view> Detail::AttributeText(XmlElement node, std::string_view name) {
    Detail::RequireElement(node, "GetAttrValue");
    pugi::xml_attribute attribute = FindAttribute(node, name);
    if (!attribute) return std::nullopt;
    return std::string_view(attribute.value());
}

// Tells only that the attribute is there; its text may still fail to parse as the type wanted.
bool HasAttrValue(XmlElement node, std::string_view name) { return Detail::AttributeText(node, name).has_value(); }

bool TryGetAttrValue(XmlElement node, std::string_view name, bool& result) { return ReadWith(node, name, result, ParseBool); }
bool TryGetAttrValue(XmlElement node, std::string_view name, std::uint32_t& result) {
    return ReadWith(node, name, result, InvariantNumber::ParseUInt32);
}
bool TryGetAttrValue(XmlElement node, std::string_view name, std::int32_t& result) {
    return ReadWith(node, name, result, InvariantNumber::ParseInt32);
}
bool TryGetAttrValue(XmlElement node, std::string_view name, std::uint64_t& result) {
    return ReadWith(node, name, result, InvariantNumber::ParseUInt64);
}
bool TryGetAttrValue(XmlElement node, std::string_view name, std::int64_t& result) {
    return ReadWith(node, name, result, InvariantNumber::ParseInt64);
}
bool TryGetAttrValue(XmlElement node, std::string_view name, float& result) {
    return ReadWith(node, name, result, InvariantNumber::ParseFloat);
}
bool TryGetAttrValue(XmlElement node, std::string_view name, double& result) {
    return ReadWith(node, name, result, InvariantNumber::ParseDouble);
}
bool TryGetAttrValue(XmlElement node, std::string_view name, std::string& result) {
    return ReadWith(node, name, result, ParseText);
}
bool TryGetAttrValue(XmlElement node, std::string_view name, DateTime& result) {
    return ReadWith(node, name, result, ParseDateTime);
}
// Written out instead of using ReadWith because failure has to give Unknown, which need not be the
// enumeration's zero value.
bool TryGetAttrValue(XmlElement node, std::string_view name, Engine::SystemLanguage& result) {
    std::optional<Engine::SystemLanguage> value;
    if (auto text = Detail::AttributeText(node, name)) value = EnumParse<Engine::SystemLanguage>(*text);
    result = value.value_or(Engine::SystemLanguage::Unknown);
    return value.has_value();
}

namespace {
template <class T>
T ValueOr(XmlElement node, std::string_view name, const T& def) {
    // Read into a separate value because a failed read overwrites its target and would lose the
    // default.
    T value{};
    return TryGetAttrValue(node, name, value) ? value : def;
}
}  // namespace

bool GetAttrValue(XmlElement node, std::string_view name, bool def) { return ValueOr(node, name, def); }
std::uint32_t GetAttrValue(XmlElement node, std::string_view name, std::uint32_t def) { return ValueOr(node, name, def); }
std::int32_t GetAttrValue(XmlElement node, std::string_view name, std::int32_t def) { return ValueOr(node, name, def); }
std::uint64_t GetAttrValue(XmlElement node, std::string_view name, std::uint64_t def) { return ValueOr(node, name, def); }
std::int64_t GetAttrValue(XmlElement node, std::string_view name, std::int64_t def) { return ValueOr(node, name, def); }
float GetAttrValue(XmlElement node, std::string_view name, float def) { return ValueOr(node, name, def); }
double GetAttrValue(XmlElement node, std::string_view name, double def) { return ValueOr(node, name, def); }
std::string GetAttrValue(XmlElement node, std::string_view name, const std::string& def) {
    return ValueOr(node, name, def);
}
// Without this overload a string literal as default would select the bool version. A null default
// counts as empty text.
std::string GetAttrValue(XmlElement node, std::string_view name, const char* def) {
    return ValueOr(node, name, std::string(def ? def : ""));
}
DateTime GetAttrValue(XmlElement node, std::string_view name, const DateTime& def) { return ValueOr(node, name, def); }
Engine::SystemLanguage GetAttrValue(XmlElement node, std::string_view name, Engine::SystemLanguage def) {
    return ValueOr(node, name, def);
}

std::string GetNotEmptyStringAttr(XmlElement node, std::string_view name) {
    const auto text = Detail::AttributeText(node, name);
    // Missing and empty are treated alike, but a text of blanks alone passes.
    if (!text || text->empty())
        throw XmlError("XmlUtils. GetNotEmptyStringAttr. string attribute wrong(" + std::string(name) + ")");
    return std::string(*text);
}

// Sets an existing attribute in place and appends one only when the name is new, so repeated calls
// do not create duplicates.
void AddAttrValue(XmlElement elem, std::string_view name, std::string_view value) {
    Detail::RequireElement(elem, "AddAttrValue");
    pugi::xml_attribute attribute = FindAttribute(elem, name);
    // The name is copied because pugixml expects a terminated string, which a view does not
    // promise.
    if (!attribute) attribute = elem.append_attribute(std::string(name).c_str());
    attribute.set_value(value.data(), value.size());
}

void AddAttrValue(XmlElement elem, std::string_view name, const std::string& value) {
    AddAttrValue(elem, name, std::string_view(value));
}

void AddAttrValue(XmlElement elem, std::string_view name, const char* value) {
    // Tested first because building a string_view from a null pointer is undefined.
    if (!value) throw XmlError("XmlUtils. AddAttrValue. text is null");
    AddAttrValue(elem, name, std::string_view(value));
}

// The words go on to the character pointer overload, and ParseBool reads them back.
void AddAttrValue(XmlElement elem, std::string_view name, bool value) { AddAttrValue(elem, name, value ? "True" : "False"); }
void AddAttrValue(XmlElement elem, std::string_view name, std::uint32_t value) { AddAttrValue(elem, name, std::to_string(value)); }
void AddAttrValue(XmlElement elem, std::string_view name, std::int32_t value) { AddAttrValue(elem, name, std::to_string(value)); }
void AddAttrValue(XmlElement elem, std::string_view name, std::uint64_t value) { AddAttrValue(elem, name, std::to_string(value)); }
void AddAttrValue(XmlElement elem, std::string_view name, std::int64_t value) { AddAttrValue(elem, name, std::to_string(value)); }
// Uses the number helper that the float parser also comes from, not std::to_string, which follows
// the C locale and keeps six decimals.
void AddAttrValue(XmlElement elem, std::string_view name, float value) {
    AddAttrValue(elem, name, InvariantNumber::ToString(value));
}
void AddAttrValue(XmlElement elem, std::string_view name, double value) {
    AddAttrValue(elem, name, InvariantNumber::ToString(value));
}
// Stored as whole seconds rounded down, so a fraction of a second is lost when the time is read
// back: 10.7 seconds after the origin returns as 10.
void AddAttrValue(XmlElement elem, std::string_view name, const DateTime& value) {
    AddAttrValue(elem, name, TimeUtils::ConvertToUnixTimestamp(value));
}
// Writes the name from the shared language table, whose entries are matched with letter case when
// read.
void AddAttrValue(XmlElement elem, std::string_view name, Engine::SystemLanguage value) {
    AddAttrValue(elem, name, EnumToString(value));
}

}  // namespace Quenzal::Utils::XmlUtils
