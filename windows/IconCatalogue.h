#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/logging/Log.h"
#include "core/utils/EnumNames.h"

namespace Velmoran::Game {

// Sprites by key, from a settings asset's list of entries. The list is read
// in order when the catalogue is made: the first entry of a key wins, a
// repeated key and an entry without a sprite are logged and left out.
template <class Key>
class IconCatalogue {
public:
    struct IconData {
        Key key;
        std::string Icon;
    };
    using Map = std::map<Key, std::string>;

    IconCatalogue(std::string name, std::vector<IconData> iconsData)
        : name_(std::move(name)), iconsData_(std::move(iconsData)) {
        Build();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& [key, icon] : iconsDict_) keys.push_back(key);
        return keys;
    }
    std::vector<std::string> Values() const {
        std::vector<std::string> values;
        for (const auto& [key, icon] : iconsDict_) values.push_back(icon);
        return values;
    }
    std::size_t Count() const { return iconsDict_.size(); }
    // The key must be there (ContainsKey).
    const std::string& operator[](const Key& key) const { return iconsDict_.at(key); }
    bool ContainsKey(const Key& key) const { return iconsDict_.contains(key); }
    bool TryGetValue(const Key& key, std::string& sprite) const {
        const auto found = iconsDict_.find(key);
        if (found == iconsDict_.end()) return false;
        sprite = found->second;
        return true;
    }
    typename Map::const_iterator begin() const { return iconsDict_.begin(); }
    typename Map::const_iterator end() const { return iconsDict_.end(); }

private:
    static std::string KeyText(const Key& key) {
        if constexpr (Quenzal::Utils::NamedEnum<Key>) return Quenzal::Utils::EnumToString(key);
        else return key;
    }

    void Build() {
        using Quenzal::Utils::Log;
        using Quenzal::Utils::LogTag;
        iconsDict_.clear();
        for (const auto& entry : iconsData_) {
            if (iconsDict_.contains(entry.key))
                Log::TraceErrorFormat(LogTag::UI, "{0} duplicated icon found for {1}", name_, KeyText(entry.key));
            else if (entry.Icon.empty())
                Log::TraceErrorFormat(LogTag::UI, "{0} icon for {1} is null", name_, KeyText(entry.key));
            else
                iconsDict_.emplace(entry.key, entry.Icon);
        }
    }

    std::string name_;
    std::vector<IconData> iconsData_;
    Map iconsDict_;
};

}  // namespace Velmoran::Game
