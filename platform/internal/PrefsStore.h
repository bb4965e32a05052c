#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

// The preference values of one Runtime, read from "prefs.json" in its data
// folder on first use and written back by Save when a value changed.
class PrefsStore {
public:
    using Value = std::variant<int, float, std::string>;

    // An absent key reads as the default; one holding another type is
    // logged as an error naming the key and its value, and reads as the
    // default.
    template <class T>
    T Get(const std::string& key, const T& defaultValue) {
        const auto& values = Values();
        const auto found = values.find(key);
        if (found == values.end()) return defaultValue;
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        LogUnreadable(key, found->second, "not of the type asked for");
        return defaultValue;
    }
    // As Get, and a value outside [min, max] is logged the same way and reads
    // as the default.
    int GetInRange(const std::string& key, int defaultValue, int min, int max);
    void Set(const std::string& key, Value value);
    bool Has(const std::string& key) { return Values().contains(key); }
    void Delete(const std::string& key);
    void DeleteAll();
    // Writes the file when a value changed since the last write (or read),
    // or hands it to the writer; false, logged, when writing here fails.
    bool Save();
    using Writer = std::function<void(const std::string& fileName, std::string text)>;
    void SetWriter(Writer write) { writer_ = std::move(write); }

private:
    static void LogUnreadable(const std::string& key, const Value& value, const char* reason);
    std::map<std::string, Value>& Values();

    std::optional<std::map<std::string, Value>> values_;
    bool changed_ = false;
    Writer writer_;
};

}  // namespace Engine
