/*
 * Tests two effects that fly from a cell of the board to an object on the screen: a gold coin with
 * its plus-one, and a spark that moves in world units. The fixture supplies a camera, a board
 * object and a canvas target. Each test configures a spawner with these, starts a flight, steps
 * the clock frame by frame and looks for the spawned children by name under the parent that
 * receives them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "match/view/FlyingGoldSpawner.h"
#include "match/view/PowerupToDialFxSpawner.h"
#include "match/view/ViewUi.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

// A board under a camera, with a screen canvas holding a target in its top right corner.
class FlyingEffectsTest : public EngineTest {
protected:
    FlyingEffectsTest() {
        auto& camera = *Engine::GameObject::Create("MainCamera");
        camera.SetPosition({0, 0, -10});
        camera.AddComponent<Engine::Camera>();
        world_ = Engine::GameObject::Create("Scene").get();
        board_ = Engine::GameObject::Create("Board", world_).get();
        board_->SetPosition({0.5f, -1, 0});
        screen_ = Engine::GameObject::Create("Screen").get();
        screen_->AddComponent<Engine::Canvas>();
        target_ = &ViewUi::Rect(*screen_, "Target", {100, 100}, {-100, -100}, {1, 1});
        Frames(1);
    }

    // Looks at direct children only and leaves out those already destroyed but still listed.
    int Count(const Engine::GameObject& parent, const char* name) const {
        int count = 0;
        for (const auto& child : parent.Children()) count += child->Name() == name && !child->IsDestroyed();
        return count;
    }

    // Only gives cell positions; `board_` is placed apart from it and off the origin, so a
    // position left in board space would miss its cell.
    TestBoard field_{{.shape = {"ABC", "DEA", "BCD"}}};
    Engine::GameObject* world_ = nullptr;
    Engine::GameObject* board_ = nullptr;
    Engine::GameObject* screen_ = nullptr;
    Engine::GameObject* target_ = nullptr;
};

TEST_F(FlyingEffectsTest, AGoldCoinAndItsPlusOneLeaveAfterTheirDelayAndTheCoinLandsOnTheCounter) {
    auto& gold = screen_->AddComponent<FlyingGoldSpawner>();
    gold.Configure(*board_, *screen_, [this] { return target_; });
    for (float delay : {0.0f, 0.5f}) {
        gold.SpawnFlyingGold(field_.board().GetField().GetCellWorldPos({0, 0}), delay);
        if (delay > 0) {
            // At 60 frames a second the 0.5 s delay is 30 frames: 29 fall just short of it, and
            // two more pass it.
            Frames(29);
            EXPECT_EQ(Count(*screen_, "FlyingGold"), 0) << "still waiting";
            Frames(2);
        }
        // Without a delay no frame has run since the call, so the coin and its plus-one must be
        // there at once.
        EXPECT_EQ(Count(*screen_, "FlyingGold"), 1) << delay;
        EXPECT_EQ(Count(*screen_, "PlusOneGold"), 1) << delay;
        const Engine::GameObject* coin = screen_->FindChild("FlyingGold");
        // The cast drops any part of a frame, and the extra frame carries the coin past the end of
        // its flight.
        Frames(static_cast<int>((FlyingGoldSpawner::AppearDuration + FlyingGoldSpawner::FlyDuration) * 60) + 1);
        const Engine::Vec3 at = coin->Position(), to = target_->Position();
        EXPECT_NEAR(at.x, to.x, 1) << "landed";
        EXPECT_NEAR(at.y, to.y, 1);
        Frames(60);
        EXPECT_EQ(Count(*screen_, "FlyingGold") + Count(*screen_, "PlusOneGold"), 0) << "both gone";
    }
}

TEST_F(FlyingEffectsTest, WithoutTheCounterNoCoinFlies) {
    auto& gold = screen_->AddComponent<FlyingGoldSpawner>();
    // A null target must stop the spawn itself: with no delay, a coin would already be there when
    // counted.
    gold.Configure(*board_, *screen_, [] { return nullptr; });
    gold.SpawnFlyingGold({0, 0}, 0);
    EXPECT_EQ(Count(*screen_, "FlyingGold"), 0);
}

// The spark flies at its speed in world units from the cell's centre to
// the point of the board's plane under the target, and holds there a moment.
TEST_F(FlyingEffectsTest, ADialSparkTakesItsDistanceOverItsSpeedAfterItsDelay) {
    auto& spark = target_->AddComponent<PowerupToDialFxSpawner>();
    spark.Configure(*board_, field_.board().GetField(), *world_, *target_);
    const Engine::Vec2 cell = field_.board().GetField().GetCellWorldPos({2, 1});
    const Engine::Vec3 from = board_->TransformPoint({cell.x, cell.y, 0});
    const Engine::Vec3 to = spark.TargetWorldPos();
    // Only x and y count, as the spark is timed by its distance across the board's plane.
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    ASSERT_GT(distance, 3) << "the target is far from the board's middle";
    const float flight = distance / spark.UnitsPerSec;
    ASSERT_FLOAT_EQ(spark.FlightTime(from, to), flight);
    for (float delay : {0.0f, 0.4f}) {
        bool touched = false;
        spark.StartFx({2, 1}, delay, [&] { touched = true; });
        EXPECT_EQ(Count(*world_, "DialSpark"), delay > 0 ? 0 : 1);
        // The 5 s limit turns a callback that never comes into a failed check instead of an
        // endless loop. Steps of 0.01 s keep the measured arrival within the 0.03 s tolerance.
        const double start = Engine::Time::TimeSinceStart();
        while (!touched && Engine::Time::TimeSinceStart() - start < 5) Frames(1, 0.01);
        const float arrived = static_cast<float>(Engine::Time::TimeSinceStart() - start);
        EXPECT_NEAR(arrived, delay + flight, 0.03f) << delay;
        // The callback comes on arrival, while the spark still exists, so its resting place can be
        // read before the hold runs out.
        const Engine::GameObject* object = world_->FindChild("DialSpark");
        ASSERT_NE(object, nullptr);
        EXPECT_NEAR(object->Position().x, to.x, 1e-3f);
        EXPECT_NEAR(object->Position().y, to.y, 1e-3f);
        Frames(static_cast<int>(spark.FinalHold * 100) + 2, 0.01);
        EXPECT_EQ(Count(*world_, "DialSpark"), 0) << "gone after its hold";
    }
}

}  // namespace
}  // namespace Testing
