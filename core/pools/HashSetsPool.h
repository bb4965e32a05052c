#pragma once
#include <unordered_set>

#include "core/pools/CollectionsPool.h"

namespace Tovask::CommonCore {

template <class TItem>
class HashSetsPool : public CollectionsPool<std::unordered_set<TItem>> {
public:
    using CollectionsPool<std::unordered_set<TItem>>::CollectionsPool;

    // One per item type, made on first use and kept for the process.
    static HashSetsPool& Default() {
        static HashSetsPool pool(0);
        return pool;
    }
};

}  // namespace Tovask::CommonCore
