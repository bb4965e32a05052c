/*
 * Holds typed preference values in memory and moves them to and from a JSON file. The first access
 * through Values() reads the file; later reads and changes work on that map, and changed_ notes
 * that a Save is due. Save writes the whole map, through writer_ when one is set, and clears the
 * flag only after that call returns. A file or entry that cannot be used is logged and left out,
 * so its keys read as defaults.
 */
#include "platform/internal/PrefsStore.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Debug.h"
#include "platform/Files.h"

namespace Engine {
namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kTempName = "prefs.json.tmp";
// A few keys take a few hundred bytes; a larger file is not ours to parse.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

using Value = PrefsStore::Value;
using Values = std::map<std::string, Value>;

// Unsigned is tested first because is_number_integer is also true for unsigned numbers. A stored
// 3000000000 exceeds the int maximum of 2147483647 and is dropped rather than wrapped.
std::optional<Value> ValueFromJson(const nlohmann::json& json) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return std::nullopt;
        return Value(static_cast<int>(number));
    }
    // Parsed numbers that get here are negative, so only the lower bound needs a check.
    if (json.is_number_integer()) {
        const auto number = json.get<long long>();
        if (number < std::numeric_limits<int>::min()) return std::nullopt;
        return Value(static_cast<int>(number));
    }
    if (json.is_number_float()) return Value(json.get<float>());
    if (json.is_string()) return Value(json.get<std::string>());
    return std::nullopt;
}

Values ParseValues(const std::string& text) {
    // The false turns off parse exceptions; malformed text comes back as a discarded value
    // instead.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Debug::LogError(std::string("Prefs. ") + kFileName + " is not a JSON object; starting with no preferences");
        return {};
    }
    Values values;
    for (const auto& [key, json] : document.items()) {
        if (auto value = ValueFromJson(json)) {
            values.emplace(key, std::move(*value));
        } else {
            Debug::LogError("Prefs. Ignoring '" + key + "' = " + json.dump() + ": not an int, float or string");
        }
    }
    return values;
}

// The file is left untouched here: a broken one is only replaced by the next Save.
Values ReadValues() {
    try {
        if (!Files::Exists(kFileName)) return {};
        return ParseValues(Files::ReadAllText(kFileName, kMaxFileBytes));
    } catch (const FileError& error) {
        Debug::LogError(std::string("Prefs. Cannot read ") + kFileName + ": " + error.what());
        return {};
    }
}

std::string Serialize(const std::map<std::string, Value>& values) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : values) {
        const std::string& key = entry.first;
        // Storing the held type keeps int and float apart in the file: 1 is written as 1 and 1.0f
        // as 1.0, and each reads back as its own type.
        std::visit([&document, &key](const auto& v) { document[key] = v; }, entry.second);
    }
    // Text that is not valid UTF-8 is stored with replacement characters
    // rather than failing the whole save.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ValueText(const Value& value) {
    return std::visit(
        [](const auto& v) { return nlohmann::json(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); },
        value);
}

}  // namespace

void PrefsStore::LogUnreadable(const std::string& key, const Value& value, const char* reason) {
    Debug::LogError("Prefs. '" + key + "' = " + ValueText(value) + " is " + reason + "; using the default");
}

int PrefsStore::GetInRange(const std::string& key, int defaultValue, int min, int max) {
    // Both bounds are inclusive and nothing is clamped: with 0 to 10, a stored 12 reads as the
    // default, not as 10, and stays stored.
    const int value = Get(key, defaultValue);
    if (value >= min && value <= max) return value;
    LogUnreadable(key, value, "out of its range");
    return defaultValue;
}

std::map<std::string, Value>& PrefsStore::Values() {
    // An empty optional means not read yet, while an empty map means read with nothing found, so a
    // failed read is not repeated on each access.
    if (!values_) values_ = ReadValues();
    return *values_;
}

void PrefsStore::Set(const std::string& key, Value value) {
    auto& values = Values();
    const auto found = values.find(key);
    // Variant equality compares the type too, so replacing int 1 with float 1.0 counts as a
    // change.
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(key, std::move(value));
    changed_ = true;
}

void PrefsStore::Delete(const std::string& key) { changed_ |= Values().erase(key) > 0; }

void PrefsStore::DeleteAll() {
    auto& values = Values();
    changed_ |= !values.empty();
    values.clear();
}

bool PrefsStore::Save() {
    if (!changed_) return true;
    if (writer_) {
        // True here means handed over, not written. If the writer throws, changed_ stays set.
        writer_(kFileName, Serialize(Values()));
        changed_ = false;
        return true;
    }
    std::string error;
    if (!Files::ReplaceDurably(kFileName, Serialize(Values()), kTempName, std::nullopt, &error)) {
        Debug::LogError(std::string("Prefs. Cannot save ") + kFileName + ": " + error);
        // changed_ is still set, so the next Save tries again.
        return false;
    }
    changed_ = false;
    return true;
}

}  // namespace Engine
