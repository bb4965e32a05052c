#pragma once
#include <vector>

#include "core/pools/CollectionsPool.h"

namespace Tovask::CommonCore {

template <class TItem>
class ListsPool : public CollectionsPool<std::vector<TItem>> {
public:
    using CollectionsPool<std::vector<TItem>>::CollectionsPool;

    // One per item type, made on first use and kept for the process.
    static ListsPool& Default() {
        static ListsPool pool(0);
        return pool;
    }
};

}  // namespace Tovask::CommonCore
