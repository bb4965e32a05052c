#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Sets and dictionaries keyed by an enumeration, comparing and hashing keys
// as their integer values.

namespace Quenzal::Utils {

template <class E>
    requires std::is_enum_v<E>
struct EnumEqualityComparer {
    std::size_t operator()(E value) const {
        return static_cast<std::size_t>(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value)));
    }
    bool operator()(E a, E b) const {
        return static_cast<std::underlying_type_t<E>>(a) == static_cast<std::underlying_type_t<E>>(b);
    }
};

template <class E, class T>
using EnumDictionary = std::unordered_map<E, T, EnumEqualityComparer<E>, EnumEqualityComparer<E>>;

// A set of enumeration values that enumerates its values in the order they
// were added (a removed value leaves the order of the others unchanged).
template <class E>
class EnumHashSet {
public:
    EnumHashSet() = default;
    EnumHashSet(std::initializer_list<E> values) {
        for (E v : values) insert(v);
    }

    bool insert(E value) {
        if (!index_.insert(value).second) return false;
        order_.push_back(value);
        return true;
    }
    bool erase(E value) {
        if (index_.erase(value) == 0) return false;
        std::erase(order_, value);
        return true;
    }
    bool contains(E value) const { return index_.contains(value); }
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    void clear() {
        order_.clear();
        index_.clear();
    }
    auto begin() const { return order_.begin(); }
    auto end() const { return order_.end(); }

    // Same members, whatever the order.
    friend bool operator==(const EnumHashSet& a, const EnumHashSet& b) { return a.index_ == b.index_; }

private:
    std::vector<E> order_;
    std::unordered_set<E, EnumEqualityComparer<E>, EnumEqualityComparer<E>> index_;
};

namespace EnumContainerFactory {

template <class E, class T>
EnumDictionary<E, T> CreateDictionary() {
    return {};
}

template <class E>
EnumHashSet<E> CreateHashSet() {
    return {};
}

// The values, added in list order.
template <class E>
EnumHashSet<E> CreateHashSet(std::span<const E> values) {
    EnumHashSet<E> set;
    for (E v : values) set.insert(v);
    return set;
}

}  // namespace EnumContainerFactory
}  // namespace Quenzal::Utils
