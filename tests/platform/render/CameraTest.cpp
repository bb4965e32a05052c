/*
 * Checks how a camera maps world points to screen pixels and viewport fractions and back, how a
 * partial viewport shifts that mapping, and which camera counts as the main one. MakeCamera
 * supplies the cameras, the expected pixels are worked out from a 1080 x 1920 screen, and
 * ExpectNear absorbs float rounding.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/render/Screen.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::Camera;
using Engine::Vec3;

class CameraTest : public Testing::EngineTest {
protected:
    Camera& MakeCamera(Vec3 at, float size) {
        auto object = Engine::GameObject::Create("Camera");
        object->SetPosition(at);
        auto& camera = object->AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        return camera;
    }
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(CameraTest, WorldScreenAndViewportPointsConvertBothWays) {
    // 1080 x 1920 pixels, 10 world units high: 192 pixels per unit.
    auto& camera = MakeCamera({2, 3, -10}, 5);
    ExpectNear(camera.WorldToScreenPoint({2, 3, 0}), {540, 960, 10});
    ExpectNear(camera.WorldToScreenPoint({3, 8, 0}), {732, 1920, 10});
    ExpectNear(camera.WorldToViewportPoint({3, 8, 0}), {732.0f / 1080, 1, 10});
    // The third point lies far off the right edge and 15 units deep, so the way back has to work
    // outside the view and restore z from the screen point's depth.
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{-4.5f, 7.25f, 0}, Vec3{100, -3, 5}}) {
        ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world);
        ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world);
    }
    ExpectNear(camera.ScreenToViewportPoint({270, 480, 0}), {0.25f, 0.25f, 0});
}

TEST_F(CameraTest, APartialViewportHasItsOwnPixelRectangleAndShape) {
    auto& camera = MakeCamera({0, 0, -10}, 5);
    camera.SetViewportRect({0.5f, 0, 0.5f, 0.5f});
    EXPECT_EQ(camera.PixelRect(), (Engine::Rect{540, 0, 540, 960}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 540.0f / 960);
    // The camera's own position lands in the middle of its pixel rectangle: 540 + 540 / 2 = 810
    // and 960 / 2 = 480.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {810, 480, 10});
    Engine::Screen::SetSize(1000, 2000);
    EXPECT_EQ(camera.PixelRect(), (Engine::Rect{500, 0, 500, 1000}));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstActiveOneMarkedMain) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // MakeCamera never calls SetMain, yet Main() finds its cameras: a new one is marked main until
    // SetMain(false) takes it out.
    auto& overlay = MakeCamera({}, 5);
    overlay.SetMain(false);
    auto& first = MakeCamera({}, 5);
    auto& second = MakeCamera({}, 5);
    EXPECT_EQ(Camera::Main(), &first);
    first.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
}

}  // namespace
