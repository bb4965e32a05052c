/*
 * Checks a wait built from a list of other waits, which goes on while one of them still waits; an
 * empty list and null entries count as finished.
 */
#include "core/pools/WaitForAll.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace WaitForAllTests {

using Tovask::CommonCore::WaitForAll;

class Flag : public Engine::CustomWait {
public:
    explicit Flag(bool waiting) : waiting(waiting) {}
    bool KeepWaiting() override { return waiting; }
    bool waiting;
};

TEST(WaitForAllTest, EndsAtOnceWhenNothingWaits) {
    EXPECT_FALSE(WaitForAll({}).KeepWaiting());
    EXPECT_FALSE(WaitForAll({nullptr, nullptr}).KeepWaiting());
    EXPECT_FALSE(WaitForAll({std::make_shared<Flag>(false)}).KeepWaiting());
}

TEST(WaitForAllTest, WaitsWhileAnyWaitsAndOnlyForTheWaitsItWasGiven) {
    auto slow = std::make_shared<Flag>(true);
    std::vector<WaitForAll::Wait> waits{std::make_shared<Flag>(false), slow};
    WaitForAll all(waits);
    // This wait would never end, so the last check would fail if the list were held by reference.
    waits.push_back(std::make_shared<Flag>(true));

    EXPECT_TRUE(all.KeepWaiting());
    // The pointer is shared, so this change is seen when the children are asked again.
    slow->waiting = false;
    EXPECT_FALSE(all.KeepWaiting()) << "the wait added to the caller's list afterwards is not seen";
}

}  // namespace WaitForAllTests
