#include "map/ScrollableCamera.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Vec2;
using Engine::Vec3;
using Velmoran::Game::Map::ScrollableCamera;

// The map's camera on a 1080 x 1920 screen, looking at its default area
// (x -10 to 32, y -20 to 20) from its middle, 15 units high each way.
class ScrollableCameraTest : public EngineTest {
protected:
    ScrollableCameraTest() {
        auto& object = *Engine::GameObject::Create("MapCamera");
        object.SetPosition({11, 0, -10});
        object.AddComponent<Engine::Camera>().SetOrthographicSize(15);
        camera = &object.AddComponent<ScrollableCamera>();
        camera->AddZoomListener([this](float size) { zooms.push_back(size); });
    }
    Vec3 At() const { return camera->Object().Position(); }
    float Size() const { return camera->Cam()->OrthographicSize(); }
    static void Mouse(Engine::PointerEvent::Kind kind, Vec2 at) {
        Engine::Input::QueuePointerEvent({kind, 0, at, true});
    }

    ScrollableCamera* camera = nullptr;
    std::vector<float> zooms;
};

TEST_F(ScrollableCameraTest, ThePositionIsClampedSoTheViewStaysInsideTheArea) {
    // Half extents at size 15: 8.4375 wide, 15 high.
    struct Case {
        Vec3 asked;
        Vec3 clamped;
    };
    const std::vector<Case> cases{
        {{11, 0, -10}, {11, 0, -10}},        // inside
        {{-50, 0, -10}, {-1.5625f, 0, -10}}, // past the left edge
        {{50, 0, -10}, {23.5625f, 0, -10}},  // past the right edge
        {{11, 30, -7}, {11, 5, -7}},         // past the top; z kept
        {{11, -30, -10}, {11, -5, -10}},     // past the bottom
    };
    for (const Case& c : cases) {
        camera->Object().SetPosition(c.asked);
        camera->ClampCamaraPosToViewArea();
        EXPECT_NEAR(At().x, c.clamped.x, 1e-4) << c.asked.x << "," << c.asked.y;
        EXPECT_NEAR(At().y, c.clamped.y, 1e-4) << c.asked.x << "," << c.asked.y;
        EXPECT_EQ(At().z, c.clamped.z);
    }
    // An area narrower than the view: a position below both bounds takes the lower.
    camera->viewArea = {0, -20, 10, 40};
    camera->Object().SetPosition({-5, 0, -10});
    camera->ClampCamaraPosToViewArea();
    EXPECT_NEAR(At().x, 8.4375f, 1e-4);
}

TEST_F(ScrollableCameraTest, TheWheelZoomsBetweenItsLimitsAndTellsTheNewSize) {
    struct Case {
        float wheel;
        float size;
    };
    // 6 units of size per unit of the wheel; 15 to 36.7.
    const std::vector<Case> cases{{-1, 21}, {-3, 36.7f}, {1, 30.7f}, {5, 15}, {0, 15}};
    for (const Case& c : cases) {
        Engine::Input::QueueScroll(c.wheel);
        Frames(1);
        EXPECT_NEAR(Size(), c.size, 1e-4) << c.wheel;
    }
    EXPECT_EQ(zooms.size(), 4u);  // no wheel, no zoom
    EXPECT_NEAR(zooms.back(), 15, 1e-4);
    // Zoomed out the view is wider, so the position is clamped anew.
    camera->Object().SetPosition({-1.5625f, 0, -10});
    camera->ZoomCamera(-1, 6);
    EXPECT_NEAR(At().x, -10 + 21 * 1080.0f / 1920, 1e-4);
}

TEST_F(ScrollableCameraTest, DraggingTheMouseMovesTheViewTheOtherWayTwiceAsFastUpwards) {
    Mouse(Engine::PointerEvent::Kind::Down, {540, 960});
    Frames(1);
    EXPECT_EQ(At().x, 11);
    // 108 pixels left and 192 down: a tenth of the screen each way.
    Mouse(Engine::PointerEvent::Kind::Move, {432, 768});
    Frames(1);
    EXPECT_NEAR(At().x, 11 + 0.1f * 15, 1e-4);
    EXPECT_NEAR(At().y, 0 + 0.1f * 2 * 15, 1e-4);
    // Far past the top: held at the area's edge.
    Mouse(Engine::PointerEvent::Kind::Move, {432, -3000});
    Frames(1);
    EXPECT_NEAR(At().y, 5, 1e-4);
    Mouse(Engine::PointerEvent::Kind::Up, {432, -3000});
    Frames(1);
    Mouse(Engine::PointerEvent::Kind::Move, {900, 900});
    Frames(1);
    EXPECT_NEAR(At().y, 5, 1e-4) << "no pan without the button";
}

TEST_F(ScrollableCameraTest, AFocusEasesToItsTargetUnclampedAndTheLaterFocusDecides) {
    camera->FocusOn({40, 10, -10}, false, 0.25f);
    struct Sample {
        int frames;
        float x;
    };
    // Nothing for the delay, then in-out-sine over half a second.
    const std::vector<Sample> samples{{15, 11}, {15, 25.5f}, {15, 40}};
    for (const Sample& s : samples) {
        Frames(s.frames);
        EXPECT_NEAR(At().x, s.x, 0.05) << s.frames;
    }
    EXPECT_NEAR(At().y, 10, 1e-4);
    camera->FocusOn({0, 0, -10}, false, 0);
    camera->FocusOn({5, 1, -10}, true, 0);
    Frames(40);
    EXPECT_NEAR(At().x, 0, 1e-4) << "the later tween, the slow one, ends last";
}

TEST_F(ScrollableCameraTest, AFollowDampsTowardsTheRightOfItsTargetForItsTime) {
    auto& target = *Engine::GameObject::Create("Target");
    target.SetPosition({20, 8, 0});
    camera->FollowFocusOn(target, 1.0f);
    Frames(9);  // 0.15 s: one smooth time
    EXPECT_GT(At().x, 11);
    EXPECT_LT(At().x, 25);
    Frames(60);
    EXPECT_NEAR(At().x, 25, 0.05);
    EXPECT_NEAR(At().y, 8, 0.05);
    EXPECT_NEAR(At().z, -10, 1e-4);
    // The time is over: a moved target is not followed.
    target.SetPosition({0, 0, 0});
    Frames(30);
    EXPECT_NEAR(At().x, 25, 0.05);
}

}  // namespace
}  // namespace Testing
