/*
 * Checks how animations are looked up by name in skeleton data and how sorting orders are shifted
 * on renderers. The lookups depend on a small clip table that the fixture registers before each
 * test and removes afterwards. The sorting test builds a three-level object tree and compares the
 * call that reaches the children with the one that stays on the skeleton's own object.
 */
#include "presentation/helpers/SkeletonAnimHelpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Tovask::Helpers::SkeletonAnimHelpers;

class SkeletonAnimHelpersTest : public EngineTest {
protected:
    // The fox gets "jump" from its own template and "idle" from the defaults, so the table covers
    // both sources.
    SkeletonAnimHelpersTest() {
        Engine::Resources::RegisterAsset("Animation/Clips", std::make_shared<Engine::TextAsset>(R"({
          "defaults": { "skeleton": { "idle": 1.0 } },
          "templates": { "Pets/fox": { "skeleton": { "jump": 0.4 } } } })"));
    }
    // The asset is registered by name outside the fixture, so it is removed here to keep it from
    // reaching later tests.
    ~SkeletonAnimHelpersTest() override { Engine::Resources::UnregisterAsset("Animation/Clips"); }
};

TEST_F(SkeletonAnimHelpersTest, AnimationsAreFoundByNameOrTheLookUpThrowsNamingTheData) {
    const Engine::SkeletonData fox("Pets/fox");
    EXPECT_FLOAT_EQ(SkeletonAnimHelpers::FindAnimThrowOnFail(&fox, "jump").duration, 0.4f);
    EXPECT_FLOAT_EQ(SkeletonAnimHelpers::FindAnimThrowOnFail(&fox, "idle").duration, 1.0f);
    struct Case {
        const Engine::SkeletonData* data;
        std::string message;
    };
    // Null data must throw the same kind of error as a missing animation, with an empty name
    // between the quotes.
    for (const Case& c : {Case{&fox, "SkeletonData 'Pets/fox': animation 'fly' not found!"},
                          Case{nullptr, "SkeletonData '': animation 'fly' not found!"}}) {
        try {
            SkeletonAnimHelpers::FindAnimThrowOnFail(c.data, "fly");
            // Reached when the lookup returns normally; without this line a lookup that never
            // threw would pass.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST_F(SkeletonAnimHelpersTest, SortingOrdersGrowOnTheObjectAndItsActiveDescendants) {
    auto blocker = Engine::GameObject::Create("Blocker");
    auto& mesh = blocker->AddComponent<Engine::MeshRenderer>();
    auto& skeleton = blocker->AddComponent<Engine::SkeletonAnimation>();
    auto shadow = Engine::GameObject::Create("Shadow", blocker.get());
    auto& sprite = shadow->AddComponent<Engine::SpriteRenderer>();
    sprite.SetSortingOrder(2);
    auto hidden = Engine::GameObject::Create("Hidden", shadow.get());
    auto& unseen = hidden->AddComponent<Engine::SpriteRenderer>();
    // An inactive object is left out of the shift, so its renderer must stay at 0.
    hidden->SetActive(false);

    // The amount is added to what is there, not set: the mesh goes from 0 to 10 and the sprite
    // from 2 to 12.
    SkeletonAnimHelpers::AddSortingOrderInChildren(*blocker, 10);
    EXPECT_EQ(mesh.SortingOrder(), 10);
    EXPECT_EQ(sprite.SortingOrder(), 12);
    EXPECT_EQ(unseen.SortingOrder(), 0);

    // This call changes the renderer beside the skeleton, 10 - 3 = 7, and leaves the child sprite
    // at 12.
    SkeletonAnimHelpers::AddSortingOrder(skeleton, -3);
    EXPECT_EQ(mesh.SortingOrder(), 7);
    EXPECT_EQ(sprite.SortingOrder(), 12);
    auto bare = Engine::GameObject::Create("Bare");
    SkeletonAnimHelpers::AddSortingOrder(bare->AddComponent<Engine::SkeletonAnimation>(), 5);  // nothing to change
}

}  // namespace
}  // namespace Testing
