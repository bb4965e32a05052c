#pragma once
#include <cstddef>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Tovask::CommonCore {

// Emptied collections kept for reuse, so that a step needing a temporary list,
// set or map takes one and gives it back instead of allocating anew. A
// collection travels by move: the taker owns it until it returns it, and its
// grown capacity comes back with it.
//   auto cells = HashSetsPool<PositionInfo>::Default().Take();
//   ...
//   HashSetsPool<PositionInfo>::Default().Return(std::move(cells));
template <class TCollection>
class CollectionsPool {
public:
    explicit CollectionsPool(int initialCount = 0) {
        for (int i = 0; i < initialCount; ++i) Return(TCollection{});
    }

    // The shared pool of this collection type, made on first use and kept for the process.
    static CollectionsPool& Default() {
        static CollectionsPool pool(0);
        return pool;
    }

    // An empty collection: a pooled one when there is one, else a new one.
    TCollection Take() {
        if (_pool.empty()) return TCollection{};
        TCollection collection = std::move(_pool.back());
        _pool.pop_back();
        collection.clear();
        return collection;
    }
    // Keeps the collection, contents and all, until the next Take empties it.
    void Return(TCollection&& collection) { _pool.push_back(std::move(collection)); }

    // How many collections wait to be taken.
    std::size_t FreeCount() const { return _pool.size(); }

private:
    std::vector<TCollection> _pool;
};

template <class TItem>
using ListsPool = CollectionsPool<std::vector<TItem>>;
// Puts `count` empty lists of `capacity` items each into `pool`, so that its
// first takers find them grown.
template <class TItem>
void PrefillLists(ListsPool<TItem>& pool, int count, std::size_t capacity) {
    for (int i = 0; i < count; ++i) {
        std::vector<TItem> list;
        list.reserve(capacity);
        pool.Return(std::move(list));
    }
}

template <class TItem>
using HashSetsPool = CollectionsPool<std::unordered_set<TItem>>;
template <class TKey, class TValue>
using DictsPool = CollectionsPool<std::unordered_map<TKey, TValue>>;

}  // namespace Tovask::CommonCore
