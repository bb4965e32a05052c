#pragma once
#include <unordered_map>

#include "core/pools/CollectionsPool.h"

namespace Tovask::CommonCore {

template <class TKey, class TValue>
class DictsPool : public CollectionsPool<std::unordered_map<TKey, TValue>> {
public:
    using CollectionsPool<std::unordered_map<TKey, TValue>>::CollectionsPool;

    // One per key and value type, made on first use and kept for the process.
    static DictsPool& Default() {
        static DictsPool pool(0);
        return pool;
    }
};

}  // namespace Tovask::CommonCore
