/*
 * Follows one booster animation from its hidden creation through Prepare and PlayExplode to its
 * removal, advancing the engine frame by frame. After PlayExplode the instance needs no further
 * calls and ends its own life.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "match/view/BoosterAnimation.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;

class BoosterAnimationTest : public Testing::EngineTest {};

// An animation that applies at once: played, it answers 0, flies to the cell,
// bursts through "explode" and, that animation over, hides and goes.
TEST_F(BoosterAnimationTest, WithDelayZeroThePlayAnswersZeroAndTheInstanceEndsItself) {
    auto& canvas = *Engine::GameObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    int waves = 0;
    BoosterAnimation& animation = BoosterAnimation::Create(
        canvas, {.sprite = "boosters/witch_potion", .applicationDelay = 0, .explosionWave = [&](auto) { ++waves; }},
        {540, 300}, [](Velmoran::State::Common::PositionInfo) { return Engine::Vec2{300, 900}; });
    Engine::GameObject& object = animation.Object();
    // The test outlives the object, so the later checks go through this Ref, which turns false
    // once the object is destroyed. The plain reference above must not be used after that point.
    Engine::Ref<Engine::GameObject> instance(&object);
    EXPECT_FALSE(object.ActiveSelf()) << "made hidden";
    animation.Prepare();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(animation.PlayExplode({2, 3}), 0.0f);
    // No frame has run yet, so with a delay of 0 the wave is started inside PlayExplode itself.
    EXPECT_EQ(waves, 1);
    const auto& calls = object.GetComponent<Engine::Animator>()->Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetTrigger explode"), calls.end());
    // Converts the flight's seconds to frames at 60 a second, with two frames to spare for the cut
    // fraction.
    Frames(static_cast<int>(BoosterAnimation::FlightDuration * 60) + 2);
    EXPECT_NEAR(object.Position().x, 300, 1);
    EXPECT_NEAR(object.Position().y, 900, 1);
    Frames(20);  // the explode animation lasts 0.6 s
    ASSERT_TRUE(instance);
    EXPECT_FALSE(instance->ActiveSelf()) << "hidden once its explode animation is over";
    Frames(30);
    EXPECT_FALSE(instance) << "and removed half a second later";
}

}  // namespace
