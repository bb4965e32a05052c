/*
 * Checks a base class that keeps a shared set of the live, enabled components of one type and
 * copies it into a caller's list, sorted on request. Membership is driven through the engine by
 * enabling, activating and destroying, and the tests never add or remove entries by hand.
 */
#include "core/instances/InstancesHolder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace InstancesHolderTests {

class Tooltip : public Quenzal::Utils::InstancesHolder<Tooltip> {
public:
    explicit Tooltip(int order) : order(order) {}
    // Gives the sorting test a key that is independent of creation order.
    int order;
};

using Holder = Quenzal::Utils::InstancesHolder<Tooltip>;

class InstancesHolderTest : public Testing::EngineTest {
protected:
    static Tooltip& Make(int order) {
        return Engine::GameObject::Create("tooltip")->AddComponent<Tooltip>(order);
    }
};

TEST_F(InstancesHolderTest, MembershipFollowsEnablingActivationAndDestruction) {
    Tooltip& a = Make(1);
    Tooltip& b = Make(2);
    EXPECT_EQ(Holder::Instances().size(), 2u);

    a.SetEnabled(false);
    EXPECT_FALSE(Holder::Instances().contains(&a));
    a.SetEnabled(true);
    EXPECT_TRUE(Holder::Instances().contains(&a));

    b.Object().SetActive(false);
    EXPECT_FALSE(Holder::Instances().contains(&b));
    // Activated again first, so that the object is a member when destroyed; otherwise the next
    // check would pass without the destruction doing anything.
    b.Object().SetActive(true);
    Engine::Destroy(b.Object());
    EXPECT_FALSE(Holder::Instances().contains(&b));
    EXPECT_EQ(Holder::Instances().size(), 1u);
}

TEST_F(InstancesHolderTest, ExtractionClearsTheListFirst) {
    // Leftover entries must go even when there is no instance to replace them.
    std::vector<Tooltip*> list{nullptr, nullptr};
    Holder::ExtractInstancesToList(list);
    EXPECT_TRUE(list.empty());

    Tooltip& only = Make(1);
    Holder::ExtractInstancesToList(list);
    EXPECT_EQ(list, std::vector<Tooltip*>{&only});
}

TEST_F(InstancesHolderTest, SortedExtractionOrdersByTheComparison) {
    // Created in the order 2, 3, 1, so a list in creation order would fail.
    Tooltip& middle = Make(2);
    Tooltip& last = Make(3);
    Tooltip& first = Make(1);

    std::vector<Tooltip*> list;
    Holder::ExtractInstancesToSortedList(list, [](const Tooltip* x, const Tooltip* y) { return x->order < y->order; });
    EXPECT_EQ(list, (std::vector<Tooltip*>{&first, &middle, &last}));
}

}  // namespace InstancesHolderTests
