#include "platform/Prefs.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "platform/Debug.h"
#include "platform/Files.h"

namespace Engine::Prefs {
namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kTempName = "prefs.json.tmp";

using Value = std::variant<int, float, std::string>;

struct Store {
    bool loaded = false;
    std::map<std::string, Value> values;
};

Store& RawStore() {
    static Store store;
    return store;
}

std::optional<Value> ValueFromJson(const nlohmann::json& json) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return std::nullopt;
        return Value(static_cast<int>(number));
    }
    if (json.is_number_integer()) {
        const auto number = json.get<long long>();
        if (number < std::numeric_limits<int>::min()) return std::nullopt;
        return Value(static_cast<int>(number));
    }
    if (json.is_number_float()) return Value(json.get<float>());
    if (json.is_string()) return Value(json.get<std::string>());
    return std::nullopt;
}

std::map<std::string, Value> ParseValues(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Debug::LogError(std::string("Prefs. ") + kFileName + " is not a JSON object; starting with no preferences");
        return {};
    }
    std::map<std::string, Value> values;
    for (const auto& [key, json] : document.items()) {
        if (auto value = ValueFromJson(json)) {
            values.emplace(key, std::move(*value));
        } else {
            Debug::LogWarning("Prefs. Ignoring '" + key + "': not an int, float or string");
        }
    }
    return values;
}

// The file is left untouched here: a broken one is only replaced by the next Save.
std::map<std::string, Value> ReadValues() {
    try {
        if (!Files::Exists(kFileName)) return {};
        return ParseValues(Files::ReadAllText(kFileName));
    } catch (const FileError& error) {
        Debug::LogError(std::string("Prefs. Cannot read ") + kFileName + ": " + error.what());
        return {};
    }
}

Store& LoadedStore() {
    Store& store = RawStore();
    if (!store.loaded) {
        store.values = ReadValues();
        store.loaded = true;
    }
    return store;
}

template <class T>
T Get(const std::string& key, const T& defaultValue) {
    const auto& values = LoadedStore().values;
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

void Set(const std::string& key, Value value) { LoadedStore().values.insert_or_assign(key, std::move(value)); }

std::string Serialize(const std::map<std::string, Value>& values) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : values) {
        const std::string& key = entry.first;
        std::visit([&document, &key](const auto& v) { document[key] = v; }, entry.second);
    }
    // Text that is not valid UTF-8 is stored with replacement characters
    // rather than failing the whole save.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

int GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
void SetInt(const std::string& key, int value) { Set(key, value); }
float GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
std::string GetString(const std::string& key, const std::string& defaultValue) { return Get(key, defaultValue); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool HasKey(const std::string& key) { return LoadedStore().values.contains(key); }
void DeleteKey(const std::string& key) { LoadedStore().values.erase(key); }
void DeleteAll() { LoadedStore().values.clear(); }

bool Save() {
    std::string error;
    if (Files::ReplaceDurably(kFileName, Serialize(LoadedStore().values), kTempName, std::nullopt, &error)) return true;
    Debug::LogError(std::string("Prefs. Cannot save ") + kFileName + ": " + error);
    return false;
}

void Reload() {
    Store& store = RawStore();
    store.values = ReadValues();
    store.loaded = true;
}

}  // namespace Engine::Prefs
