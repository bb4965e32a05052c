#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmoran::State {

// Records by text id, found by hashing and walked in the order each id was
// first set: the definitions' sections and the saved dictionaries whose
// order the save keeps. Setting an id again replaces the record in place.
template <class T>
class OrderedDict {
public:
    using Entry = std::pair<std::string, T>;

    // The record now stored under the id.
    T& Set(const std::string& id, T record) {
        const auto [it, added] = index_.try_emplace(id, entries_.size());
        if (added) return entries_.emplace_back(id, std::move(record)).second;
        return entries_[it->second].second = std::move(record);
    }

    // Null when the id is not set.
    const T* Find(const std::string& id) const {
        const auto it = index_.find(id);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    T* Find(const std::string& id) { return const_cast<T*>(std::as_const(*this).Find(id)); }
    bool Contains(const std::string& id) const { return index_.contains(id); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    // The records may change in place; their ids may not.
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Velmoran::State
