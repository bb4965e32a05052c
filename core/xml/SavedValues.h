#pragma once
#include <climits>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/utils/DateTime.h"
#include "core/utils/EnumNames.h"
#include "core/xml/XmlLists.h"
#include "core/xml/XmlRecords.h"

// The one rule by which every saved value is read. A save is the player's own
// file and may be garbled or written by someone else, so each value has a
// type, a range and a default: a value that is not of its type or out of its
// range is logged as an error naming the record, the element, the attribute
// and the text, and replaced by the default (unreadable) or clamped into
// range; the repaired value is what the next save writes. A missing value
// takes the default with a warning: older saves lack the newer attributes.
//
//   Lives = ReadSavedInt(node, "lives", 0, {0, maxLives}, "Lives.State");
//
// Integers are plain decimals ("-12", "340"): no exponent, fraction, blank or
// group separator. Booleans are "True"/"False" in any letter case.
// Enumerations are read by their names only. Times are whole Unix seconds (or
// the calendar forms "yyyy-MM-dd", "yyyy-MM-dd HH-mm") no later than `latest`.

namespace Quenzal::Utils::XmlUtils {

template <class T>
struct SavedRange {
    T min;
    T max;
};

// Counts, currencies and balances.
inline constexpr SavedRange<int> kSavedCount{0, INT_MAX};

std::int64_t ReadSavedInt(XmlElement node, std::string_view name, std::int64_t def, SavedRange<std::int64_t> range,
                          std::string_view record);
int ReadSavedInt(XmlElement node, std::string_view name, int def, SavedRange<int> range, std::string_view record);
bool ReadSavedBool(XmlElement node, std::string_view name, bool def, std::string_view record);
// Any text, an empty one included.
std::string ReadSavedText(XmlElement node, std::string_view name, const std::string& def, std::string_view record);
// A later time than `latest` is clamped to it.
DateTime ReadSavedTime(XmlElement node, std::string_view name, const DateTime& def, const DateTime& latest,
                       std::string_view record);

namespace SavedValuesDetail {
// The attribute's text, or nullopt after a warning that it is missing.
std::optional<std::string_view> TextOf(XmlElement node, std::string_view name, std::string_view def,
                                       std::string_view record);
void Report(XmlElement node, std::string_view name, std::string_view text, std::string_view reason,
            std::string_view used, std::string_view record);
void ReportDropped(XmlElement entry, std::string_view reason, std::string_view record);
}  // namespace SavedValuesDetail

// Calls read(id, child) for every child `name` with a non-empty "id". An
// entry without one, or whose reading throws, is dropped with a logged error
// and the others still load, so one bad entry never costs its element.
template <class Read>
void ForEachSavedEntry(XmlElement node, std::string_view name, std::string_view record, Read read) {
    Detail::ForEachChild(node, name, [&](XmlElement child) {
        const std::string id = child.attribute("id").value();
        if (id.empty()) {
            SavedValuesDetail::ReportDropped(child, "no \"id\"", record);
            return;
        }
        try {
            read(id, child);
        } catch (const std::exception& error) {
            SavedValuesDetail::ReportDropped(child, error.what(), record);
        }
    });
}

template <NamedEnum E>
E ReadSavedEnum(XmlElement node, std::string_view name, E def, std::string_view record) {
    const std::string defName = EnumToString(def);
    const auto text = SavedValuesDetail::TextOf(node, name, defName, record);
    if (!text) return def;
    if (auto value = EnumFromName<E>(*text)) return *value;
    SavedValuesDetail::Report(node, name, *text, "not a name of its kind", defName, record);
    return def;
}

}  // namespace Quenzal::Utils::XmlUtils
