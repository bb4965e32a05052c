#pragma once
#include <functional>
#include <unordered_map>
#include <utility>

namespace Quenzal::Utils {

// A dictionary that creates a missing entry when it is read: reading an
// absent key stores and returns a new value from the function given at
// construction (called once per new key).
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class DefaultValueDictionary : public std::unordered_map<K, V, Hash, Eq> {
public:
    using Base = std::unordered_map<K, V, Hash, Eq>;

    explicit DefaultValueDictionary(std::function<V()> getDefaultValue)
        : getDefaultValue_(std::move(getDefaultValue)) {}

    // Reading by key.
    V& operator[](const K& key) {
        auto it = Base::find(key);
        if (it == Base::end()) it = Base::emplace(key, getDefaultValue_()).first;
        return it->second;
    }

    // Writing by key: adds or replaces, without asking for a default value.
    void Set(const K& key, V value) { Base::insert_or_assign(key, std::move(value)); }

private:
    std::function<V()> getDefaultValue_;
};

}  // namespace Quenzal::Utils
