/*
 * Moves a parent object, or pushes its child with a force, and watches how SpringMotion shifts the
 * child's local position and brings it back to zero. Time passes only through Frames and RunFor,
 * so each check sees a known moment of the motion.
 */
#include "presentation/ui/SpringMotion.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Tovask::Helpers::SpringMotion;

class SpringMotionTest : public EngineTest {
protected:
    SpringMotionTest() {
        parent = Engine::GameObject::Create("Cell");
        child = Engine::GameObject::Create("Item", parent.get());
        spring = &child->AddComponent<SpringMotion>();
        spring->parentTransform = parent.get();
        // The spring gets one frame with the parent at rest, so that the jump in a test is the
        // first movement it sees.
        Frames(1);
    }
    std::shared_ptr<Engine::GameObject> parent, child;
    SpringMotion* spring = nullptr;
};

TEST_F(SpringMotionTest, AJumpOfTheParentIsClampedAndSpringsBackToRest) {
    parent->SetPosition({1, 0, 0});
    Frames(1);
    // The parent jumps a whole unit, but the child may trail by 0.2 at most. The lower bound shows
    // that it does trail and wasn't simply carried along.
    EXPECT_LE(child->LocalPosition().Length(), 0.2f + 1e-4f);
    EXPECT_GT(child->LocalPosition().Length(), 0.1f);
    int frames = 1;
    // The cap of 600 frames makes a spring that never settles fail the check below instead of
    // hanging the test.
    while (spring->Speed().Length() >= 0.01f && frames < 600) {
        Frames(1);
        ++frames;
    }
    // Accepts 0.35 to 0.85 seconds, which is about 21 to 51 frames.
    EXPECT_NEAR(frames / 60.0, 0.6, 0.25);
    runtime().RunFor(2);
    EXPECT_EQ(child->LocalPosition(), (Engine::Vec3{}));
}

TEST_F(SpringMotionTest, ADelayedForceKicksOnlyWhenItsDelayHasPassed) {
    spring->AddForce({50, 0, 0}, 0.5f);
    // 0.45 seconds is just short of the delay of 0.5; the next 0.1 takes the time past it.
    runtime().RunFor(0.45);
    EXPECT_EQ(child->LocalPosition(), (Engine::Vec3{}));
    runtime().RunFor(0.1);
    EXPECT_GT(child->LocalPosition().x, 0);

    // Drops the old motion and puts the child back at zero, so that any movement in y comes from
    // the new force alone.
    spring->Clear();
    child->SetLocalPosition({});
    spring->AddForce({0, 50, 0}, 0);
    Frames(1);
    EXPECT_GT(child->LocalPosition().y, 0);
}

}  // namespace
}  // namespace Testing
