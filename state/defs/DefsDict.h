#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmoran::State {

// A dictionary section of the definitions: records by id, found by hashing
// and walked in the document order of each id's first appearance. Setting an
// id again replaces the record in place.
template <class T>
class DefsDict {
public:
    using Entry = std::pair<std::string, T>;

    void Set(const std::string& id, T record) {
        const auto [it, added] = index_.try_emplace(id, entries_.size());
        if (added) {
            entries_.emplace_back(id, std::move(record));
        } else {
            entries_[it->second].second = std::move(record);
        }
    }

    // Null when the id is not defined.
    const T* Find(const std::string& id) const {
        const auto it = index_.find(id);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const std::string& id) const { return index_.contains(id); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace Velmoran::State
