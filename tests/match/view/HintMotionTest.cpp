/*
 * Tests the motion that makes a hinted item's picture pulse and lean towards its swap. The motion
 * sits on a child of the item's root, so the item can move while its picture wobbles. Each test
 * starts a motion, steps the clock, and reads the child's local position and scale.
 */
#include "match/view/HintMotion.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;

// The wobble of an item's picture, under the picture's moving root.
class HintMotionTest : public Testing::EngineTest {
protected:
    HintMotionTest() {
        // A rest position other than zero shows whether the motion returns to where the picture
        // stood or merely to the origin.
        wobble.SetLocalPosition({0.02f, -0.01f, 0});
        motion = &wobble.AddComponent<HintMotion>();
    }
    // Rounds to the nearest frame: 0.667 s is 40.02 frames and runs 40.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    Engine::GameObject& root = *Engine::GameObject::Create("Item");
    Engine::GameObject& wobble = *Engine::GameObject::Create("Spring", &root);
    HintMotion* motion = nullptr;
};

TEST_F(HintMotionTest, TheItemPulsesLeaningTowardsItsSwapAndDriftsBackWithinEachPeriod) {
    motion->StartMotion(Direction::RIGHT, {});
    Seconds(0.5);
    EXPECT_NEAR(wobble.LocalPosition().x, 0.02f + 0.15f, 0.005f) << "leaned out in 0.5 s";
    EXPECT_NEAR(wobble.LocalPosition().y, -0.01f, 1e-4f);
    EXPECT_GT(wobble.LocalScale().x, 1.18f) << "near the top of the pulse";
    // Together with the first 0.5 s this makes 70 frames, about 1.167 s, which is one period.
    Seconds(0.667);
    EXPECT_NEAR(wobble.LocalPosition().x, 0.02f, 0.01f) << "back as the period ends";
    EXPECT_NEAR(wobble.LocalScale().x, 1.0f, 0.01f);
    Seconds(0.5);
    EXPECT_NEAR(wobble.LocalPosition().x, 0.17f, 0.01f) << "and again";
    EXPECT_TRUE(motion->HasMotion());
}

TEST_F(HintMotionTest, WithoutADirectionTheItemOnlyPulses) {
    motion->StartMotion(std::nullopt, {});
    Seconds(0.55);
    EXPECT_GT(wobble.LocalScale().x, 1.18f);
    EXPECT_FLOAT_EQ(wobble.LocalPosition().x, 0.02f);
}

// Wherever the item has moved meanwhile, and however often the hint was
// started again, stopping puts the picture back as it stood in its cell.
TEST_F(HintMotionTest, StoppingPutsThePictureBackToItsPlaceAndSizeAlsoAfterItsItemMoved) {
    motion->StartMotion(Direction::UP, {});
    Seconds(0.3);
    // This second start comes while the picture is off its place, so the motion must keep the
    // first rest position and not take the current one.
    motion->StartMotion(Direction::LEFT, {});
    Seconds(0.3);
    root.SetLocalPosition({3, 4, 0});
    motion->StopMotion();
    EXPECT_FALSE(motion->HasMotion());
    EXPECT_FLOAT_EQ(wobble.LocalPosition().x, 0.02f);
    EXPECT_FLOAT_EQ(wobble.LocalPosition().y, -0.01f);
    EXPECT_FLOAT_EQ(wobble.LocalScale().x, 1.0f);
    // The root's new x of 3 plus the rest offset of 0.02: stopping must not undo the item's own
    // move.
    EXPECT_FLOAT_EQ(wobble.Position().x, 3.02f);
    Seconds(1);
    EXPECT_FLOAT_EQ(wobble.LocalScale().x, 1.0f) << "nothing plays on";
}

TEST_F(HintMotionTest, AnItemClearedDuringItsHintTakesItsMotionAlong) {
    motion->StartMotion(Direction::DOWN, {});
    Seconds(0.3);
    // Destroying the root takes the child and its motion along without any call to StopMotion.
    Engine::Destroy(root);
    Seconds(1);
    EXPECT_FALSE(LoggedContaining("is destroyed")) << "no tween is left on the gone picture";
    EXPECT_EQ(ErrorsLogged(), 0u);
}

}  // namespace
