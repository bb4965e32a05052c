/*
 * Reads save attributes one at a time and puts a usable value in place of a missing or broken one.
 * Each reader gets the text from TextOf and returns its default when there is none, then checks
 * the form and, for numbers and times, the limits. Whatever it rejects goes to Report along with
 * the value used instead. The record name passed through all of them serves only to label the log
 * lines.
 */
#include "core/xml/SavedValues.h"

#include <algorithm>
#include <charconv>

#include "core/logging/Log.h"
#include "core/utils/TimeUtils.h"
#include "core/xml/XmlAttributes.h"

namespace Quenzal::Utils::XmlUtils {

namespace SavedValuesDetail {

std::optional<std::string_view> TextOf(XmlElement node, std::string_view name, std::string_view def,
                                       std::string_view record) {
    // An attribute that is present but empty is returned as it is, so the reader judges it by its
    // type and does not treat it as missing.
    if (auto text = Detail::AttributeText(node, name)) return text;
    Log::TraceWarningFormat(LogTag::State, "{0}. Load. Missing attribute {1} of <{2}>, {3} used", record, name,
                          std::string(node.name()), def);
    return std::nullopt;
}

void Report(XmlElement node, std::string_view name, std::string_view text, std::string_view reason,
            std::string_view used, std::string_view record) {
    Log::TraceErrorFormat(LogTag::State, "{0}. Load. Broken attribute {1}=\"{2}\" of <{3}>: {4}, {5} used", record,
                          name, text, std::string(node.name()), reason, used);
}

void ReportDropped(XmlElement entry, std::string_view reason, std::string_view record) {
    Log::TraceErrorFormat(LogTag::State, "{0}. Load. Entry <{1} id=\"{2}\"> dropped: {3}", record,
                          std::string(entry.name()), std::string(entry.attribute("id").value()), reason);
}

}  // namespace SavedValuesDetail

namespace {

using namespace SavedValuesDetail;

// The empty text is refused, and with it a lone "-", which is empty once IsPlainInteger has
// removed the sign.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A plain decimal, "-?[0-9]+".
bool IsPlainInteger(std::string_view text) { return AllDigits(!text.empty() && text.front() == '-' ? text.substr(1) : text); }

// Gives times in log messages as Unix seconds, the form in which AddAttrValue stores them.
std::string TimeText(const DateTime& time) { return std::to_string(TimeUtils::ConvertToUnixTimestamp(time)); }

}  // namespace

std::int64_t ReadSavedInt(XmlElement node, std::string_view name, std::int64_t def, SavedRange<std::int64_t> range,
                          std::string_view record) {
    const auto text = TextOf(node, name, std::to_string(def), record);
    // Defaults are returned as given, here and below, without being clamped to the range.
    if (!text) return def;
    if (!IsPlainInteger(*text)) {
        Report(node, name, *text, "not a whole number", std::to_string(def), record);
        return def;
    }
    std::int64_t value = 0;
    // On overflow from_chars leaves the value untouched, at 0, so the limit has to be set by hand.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // A plain decimal past 64 bits lies beyond the range on its sign's side.
    if (error == std::errc::result_out_of_range) value = text->front() == '-' ? INT64_MIN : INT64_MAX;
    // With a range of 0 to 100, "150" gives 100 and "-5" gives 0, and both are reported.
    const std::int64_t held = std::clamp(value, range.min, range.max);
    // The error is tested too because a range reaching the 64-bit limit would hold the substituted
    // value unchanged, and the overflow would go unreported.
    if (error != std::errc{} || held != value)
        Report(node, name, *text, "out of range [" + std::to_string(range.min) + ", " + std::to_string(range.max) + "]",
               std::to_string(held), record);
    return held;
}

int ReadSavedInt(XmlElement node, std::string_view name, int def, SavedRange<int> range, std::string_view record) {
    // The explicit 64-bit arguments select the wide overload; plain ints would call this one
    // again. The cast loses nothing, since the result is either the int default or clamped between
    // int limits.
    return static_cast<int>(ReadSavedInt(node, name, std::int64_t{def}, SavedRange<std::int64_t>{range.min, range.max},
                                         record));
}

bool ReadSavedBool(XmlElement node, std::string_view name, bool def, std::string_view record) {
    const std::string defText = def ? "True" : "False";
    const auto text = TextOf(node, name, defText, record);
    if (!text) return def;
    bool value = false;
    // Parsing looks the attribute up again and accepts blanks around the word. The text fetched
    // above is needed for the report.
    if (TryGetAttrValue(node, name, value)) return value;
    Report(node, name, *text, "not True or False", defText, record);
    return def;
}

std::string ReadSavedText(XmlElement node, std::string_view name, const std::string& def, std::string_view record) {
    // The quotes make an empty default visible in the warning.
    const auto text = TextOf(node, name, "\"" + def + "\"", record);
    return text ? std::string(*text) : def;
}

DateTime ReadSavedTime(XmlElement node, std::string_view name, const DateTime& def, const DateTime& latest,
                       std::string_view record) {
    const auto text = TextOf(node, name, TimeText(def), record);
    if (!text) return def;
    // A first sieve: the length is tested before index 4 is touched, and a dash there suggests a
    // date. "2024-13-01" passes it and is then refused by TryGetAttrValue.
    const bool calendar = text->size() >= 10 && (*text)[4] == '-';
    DateTime value;
    // A whole number of seconds beyond year 9999 also fails here, so it takes the default and not
    // the latest time.
    if ((!IsPlainInteger(*text) && !calendar) || !TryGetAttrValue(node, name, value)) {
        Report(node, name, *text, "not a time", TimeText(def), record);
        return def;
    }
    // Only a time read from the file is compared with the limit; the default is not.
    if (value > latest) {
        Report(node, name, *text, "later than the clock allows", TimeText(latest), record);
        return latest;
    }
    return value;
}

}  // namespace Quenzal::Utils::XmlUtils
