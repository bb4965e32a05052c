/*
 * Checks that pooled containers come back empty but keep their storage, that pre-created ones are
 * used up first, and that each container type has one default pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/pools/CollectionsPool.h"

namespace CollectionsPoolTests {

using Tovask::CommonCore::DictsPool;
using Tovask::CommonCore::HashSetsPool;
using Tovask::CommonCore::ListsPool;

struct Cell {
    int col = 0;
    int row = 0;
};

TEST(CollectionsPoolTest, ReturnedCollectionComesBackEmptyWithItsCapacity) {
    ListsPool<Cell> pool;
    std::vector<Cell> cells = pool.Take();
    EXPECT_TRUE(cells.empty());
    cells.assign(100, Cell{1, 2});
    // Noted before the move, since cells no longer owns the buffer afterwards. Moving a vector
    // hands over its storage, so the same address coming back proves reuse rather than a new
    // allocation.
    const auto* buffer = cells.data();

    pool.Return(std::move(cells));
    std::vector<Cell> again = pool.Take();
    EXPECT_TRUE(again.empty());
    EXPECT_GE(again.capacity(), 100u);
    EXPECT_EQ(again.data(), buffer) << "the pooled storage is reused";
    EXPECT_EQ(pool.FreeCount(), 0u);
}

TEST(CollectionsPoolTest, PreCreatedCollectionsAreTakenBeforeNewOnes) {
    HashSetsPool<int> pool(3);
    EXPECT_EQ(pool.FreeCount(), 3u);
    // The taken sets are dropped, not returned, so the count falls from 3 to 0 and the fourth take
    // has to make a new set.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(pool.Take().empty());
    EXPECT_EQ(pool.FreeCount(), 0u);

    EXPECT_EQ(HashSetsPool<int>(0).FreeCount(), 0u);
    // A negative count behaves like zero instead of wrapping round to a huge size.
    EXPECT_EQ(HashSetsPool<int>(-2).FreeCount(), 0u);
}

TEST(CollectionsPoolTest, DictionariesAreClearedOnTake) {
    DictsPool<std::string, int> pool;
    auto counts = pool.Take();
    counts["red"] = 3;
    pool.Return(std::move(counts));
    EXPECT_TRUE(pool.Take().empty());
}

TEST(CollectionsPoolTest, DefaultPoolIsOnePerTypeForTheProcess) {
    EXPECT_EQ(&ListsPool<Cell>::Default(), &ListsPool<Cell>::Default());
    // Pools of different element types are unrelated classes, so their addresses can be compared
    // only as void pointers.
    EXPECT_NE(static_cast<void*>(&ListsPool<Cell>::Default()), static_cast<void*>(&ListsPool<int>::Default()));
    EXPECT_NE(static_cast<void*>(&DictsPool<int, int>::Default()), static_cast<void*>(&DictsPool<int, long>::Default()));
}

}  // namespace CollectionsPoolTests
