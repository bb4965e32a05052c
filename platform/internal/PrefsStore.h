#pragma once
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

    // An absent key, or one holding another type, reads as the default.
    template <class T>
    T Get(const std::string& key, const T& defaultValue) {
        const auto& values = Values();
        const auto found = values.find(key);
        if (found == values.end()) return defaultValue;
        const T* value = std::get_if<T>(&found->second);
        return value != nullptr ? *value : defaultValue;
    }
    void Set(const std::string& key, Value value);
    bool Has(const std::string& key) { return Values().contains(key); }
    void Delete(const std::string& key);
    void DeleteAll();
    // Writes the file when a value changed since the last write (or read);
    // false, logged, when writing fails.
    bool Save();

private:
    std::map<std::string, Value>& Values();

    std::optional<std::map<std::string, Value>> values_;
    bool changed_ = false;
};

}  // namespace Engine
