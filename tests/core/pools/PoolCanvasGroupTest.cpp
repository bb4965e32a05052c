/*
 * Checks how a pool and a pool part hide waiting objects: the objects stay active while the canvas
 * group on the root goes to zero alpha and stops being interactable. The hiding happens while the
 * Pool or PoolPart component is being added, so each test builds the whole tree first and adds
 * that component last. Only one pool can be registered at a time, which shapes the order of steps
 * in several tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/pools/Pool.h"
#include "core/pools/PoolPart.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

// Objects waiting in the pool stay active and are hidden by the canvas group
// of the pool's (or a pool part's) object.
namespace {

using Engine::CanvasGroup;
using Engine::GameObject;
using Quenzal::Utils::Pool;
using Quenzal::Utils::PoolPart;

class Card : public Engine::Component, public Quenzal::Utils::IPoolHandler {
public:
    void Register() override { Pool::Register(*this); }
    void Init() override {}
    void Deinit() override {}
};

class PoolCanvasGroupTest : public Testing::EngineTest {
protected:
    // root -> "cards" -> one card; the root's canvas group, when asked for,
    // starts visible and interactable.
    std::shared_ptr<GameObject> Root(const char* name, bool withGroup) {
        auto root = GameObject::Create(name);
        // The shared pointer is a temporary, but the root keeps its child alive, so the raw
        // pointer stays good.
        auto* collection = GameObject::Create("cards", root.get()).get();
        GameObject::Create("card", collection)->AddComponent<Card>();
        if (withGroup) root->AddComponent<CanvasGroup>();
        return root;
    }
    // Returns void because ASSERT_NE leaves the function with a bare return. Raycasts are expected
    // to stay blocked, so hiding touches alpha and interactability only.
    static void ExpectHidden(const GameObject& root) {
        auto* group = root.GetComponent<CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Alpha(), 0.0f);
        EXPECT_FALSE(group->Interactable());
        EXPECT_TRUE(group->BlocksRaycasts());
    }
};

TEST_F(PoolCanvasGroupTest, ThePoolHidesItsObjectsWithItsCanvasGroupAddingOneWhenMissing) {
    for (bool withGroup : {true, false}) {
        SCOPED_TRACE(withGroup ? "own group" : "no group");
        auto root = Root("pool", withGroup);
        auto& pool = root->AddComponent<Pool>();

        ExpectHidden(*root);
        // One group in both rounds: an existing group is reused, and a second is not added beside
        // it.
        EXPECT_EQ(root->GetComponents<CanvasGroup>().size(), 1u);
        EXPECT_TRUE(root->FindChild("cards")->Children().front()->ActiveInHierarchy());
        // Frees the place of the registered pool. Otherwise the second round's pool would count as
        // a second one and leave its group alone.
        Engine::Destroy(pool);
    }
}

TEST_F(PoolCanvasGroupTest, ASecondPoolLeavesItsCanvasGroupAlone) {
    // The pointer is dropped but the scene keeps this pool registered, so the next one is refused
    // and its group keeps the visible starting values.
    Root("first", true)->AddComponent<Pool>();
    auto second = Root("second", true);
    second->AddComponent<Pool>();

    auto* group = second->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->Interactable());
}

TEST_F(PoolCanvasGroupTest, APoolPartHidesItsObjectsWithOrWithoutARegisteredPool) {
    auto lonePart = Root("lone part", true);
    // No pool exists yet, so this part cannot register its card, but it hides its objects all the
    // same.
    lonePart->AddComponent<PoolPart>();
    ExpectHidden(*lonePart);

    Root("pool", true)->AddComponent<Pool>();
    auto part = Root("part", true);
    part->AddComponent<PoolPart>();
    ExpectHidden(*part);
    // Two takes succeed only if both cards were registered, which requires the pool to be there
    // before the second part is added.
    EXPECT_NE(Pool::Get<Card>(), nullptr);  // the pool's own card
    EXPECT_NE(Pool::Get<Card>(), nullptr);  // the part's card
}

}  // namespace
