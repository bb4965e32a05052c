/*
 * Turns touches or mouse input into pan and zoom, and moves the camera for scripted focus. Player
 * input ends in PanCamera or ZoomCamera, which change the camera first and then clamp its
 * position, because the allowed range depends on the current half-height. FocusOn and the follow
 * routine set the position without that clamp, so the next pan or zoom pulls the view back inside
 * the area. Pan and pinch work on differences, and therefore depend on the samples stored from the
 * previous frame.
 */
#include "map/ScrollableCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/render/Screen.h"
#include "platform/tween/TransformTweens.h"

namespace Velmoran::Game::Map {

namespace {

float Distance(Engine::Vec2 a, Engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A critically damped spring towards `goal`, one axis; keeps its velocity between frames.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float dt) {
    // smoothTime must not be zero. With 0.15 and a dt of 0.015, x is 0.2 and decay about 0.82, so
    // a rest start at 0 towards 10 moves to about 0.17 and gains a velocity of about 21.8.
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - goal;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never past the goal.
    if ((goal - current > 0) == (result > goal)) {
        // Landing exactly on the goal also zeroes the velocity, so the next frame does not swing
        // past it; the dt test avoids a division by zero.
        result = goal;
        velocity = dt > 0 ? (result - goal) / dt : 0;
    }
    return result;
}

// Used in place of std::clamp, which is undefined when low exceeds high. That happens here when
// the view is larger than the area; a value below low then gives low.
float ClampLowerFirst(float value, float low, float high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

}  // namespace

void ScrollableCamera::OnCreate() {
    cam_ = Object().GetComponent<Engine::Camera>();
    if (!cam_) cam_ = &Object().AddComponent<Engine::Camera>();
}

float ScrollableCamera::HalfHeight() const {
    const auto* cam = cam_.Get();
    // Without a camera the closest zoom stands in, so pan and clamp still have a usable size.
    return cam ? cam->OrthographicSize() : minOrthoSize;
}

void ScrollableCamera::OnUpdate() {
    if (Engine::Input::TouchSupported()) {
        PinchZoom();
        OneFingerPan();
    } else {
        MousePanAndZoom();
    }
}

void ScrollableCamera::PinchZoom() {
    const auto touches = Engine::Input::Touches();
    if (touches.size() != 2) {
        wasZoomingLastFrame_ = false;
        return;
    }
    const Engine::Vec2 now[2]{touches[0].position, touches[1].position};
    // The first frame with two fingers only stores their positions. Zooming at once would compare
    // them with the end of an earlier pinch and make the view jump.
    if (wasZoomingLastFrame_)
        ZoomCamera(Distance(now[0], now[1]) - Distance(lastZoomPositions_[0], lastZoomPositions_[1]), ZoomSpeedTouch);
    else
        wasZoomingLastFrame_ = true;
    lastZoomPositions_[0] = now[0];
    lastZoomPositions_[1] = now[1];
}

void ScrollableCamera::OneFingerPan() {
    const auto touches = Engine::Input::Touches();
    if (touches.size() != 1) return;
    wasZoomingLastFrame_ = false;
    const Engine::Touch& touch = touches[0];
    if (touch.phase == Engine::TouchPhase::Began) {
        lastPanPosition_ = touch.position;
        panFingerId_ = touch.fingerId;
    } else if (touch.phase == Engine::TouchPhase::Moved && touch.fingerId == panFingerId_) {
        PanCamera(touch.position);
    }
}

void ScrollableCamera::MousePanAndZoom() {
    ZoomCamera(Engine::Input::MouseScrollDelta(), ZoomSpeedMouse);
    // The frame of the press only records the start point; panning begins on the following frames
    // while the button is held.
    if (Engine::Input::GetMouseButtonDown(0)) lastPanPosition_ = Engine::Input::MousePosition();
    else if (Engine::Input::GetMouseButton(0)) PanCamera(Engine::Input::MousePosition());
}

void ScrollableCamera::PanCamera(Engine::Vec2 screenPosition) {
    // Last minus current, so dragging right moves the camera left and the map follows the pointer.
    const Engine::Vec2 d = lastPanPosition_ - screenPosition;
    const auto* cam = cam_.Get();
    const Engine::Rect pixels = cam ? cam->PixelRect()
                                    : Engine::Rect{0, 0, static_cast<float>(Engine::Screen::Width()),
                                                   static_cast<float>(Engine::Screen::Height())};
    // The step grows with the visible height. At half-height 20, dragging 100 of 1000 pixels
    // vertically moves 0.1 * 2 * 20 = 4 units, just the 4 units those pixels cover.
    const float scale = PanSpeed * HalfHeight();
    const Engine::Vec3 move{d.x / pixels.width * scale, d.y / pixels.height * VerticalPanSpeedModifier * scale, 0};
    Object().SetPosition(Object().Position() + move);
    ClampCamaraPosToViewArea();
    // Stored even when the clamp held the camera back, so turning round at an edge moves the view
    // at once.
    lastPanPosition_ = screenPosition;
}

void ScrollableCamera::ZoomCamera(float offset, float speed) {
    if (offset == 0) return;
    auto* cam = cam_.Get();
    if (!cam) return;
    // One wheel unit at speed 6 takes a half-height of 30 to 24, while a spread of 20 pixels at
    // 0.15 takes off 3.
    const float size = std::clamp(cam->OrthographicSize() - offset * speed, minOrthoSize, maxOrthoSize);
    cam->SetOrthographicSize(size);
    ClampCamaraPosToViewArea();
    NotifyZoom(size);
}

void ScrollableCamera::ClampCamaraPosToViewArea() {
    const float h = HalfHeight();
    // Half the visible width. On a screen half as wide as it is high, half-height 16 gives 8, and
    // the default area then allows x from -2 to 24 and y from -4 to 4.
    const float w = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height()) * h;
    Engine::Vec3 p = Object().Position();
    p.x = ClampLowerFirst(p.x, viewArea.XMin() + w, viewArea.XMax() - w);
    p.y = ClampLowerFirst(p.y, viewArea.YMin() + h, viewArea.YMax() - h);
    Object().SetPosition(p);
}

void ScrollableCamera::FocusOn(Engine::Vec3 target, bool isInstantly, float delay) {
    Engine::Tweens::Move(Object(), target, isInstantly ? 0 : FocusSeconds)
        ->SetEase(Engine::Ease::InOutSine)
        .SetDelay(delay);
}

void ScrollableCamera::FollowFocusOn(Engine::GameObject& target, float time) {
    StartRoutine(FollowFocusRoutine(&target, time));
}

Engine::Routine ScrollableCamera::FollowFocusRoutine(Engine::Ref<Engine::GameObject> target, float time) {
    // Lives in the coroutine across frames, which is what keeps the spring's motion continuous.
    Engine::Vec3 velocity{};
    // The body runs before the time test, so even a time of zero moves the camera one step.
    do {
        // Looked up again each frame; the follow ends early once the target is gone.
        const auto* followed = target.Get();
        if (!followed) co_return;
        const Engine::Vec3 goal{followed->Position().x + FollowOffsetX, followed->Position().y, FollowDepth};
        const Engine::Vec3 at = Object().Position();
        const float dt = Engine::Time::DeltaTime();
        Object().SetPosition({SmoothDamp(at.x, goal.x, velocity.x, FollowSmoothTime, dt),
                              SmoothDamp(at.y, goal.y, velocity.y, FollowSmoothTime, dt),
                              SmoothDamp(at.z, goal.z, velocity.z, FollowSmoothTime, dt)});
        time -= dt;
        co_await Engine::EndOfFrame{};
    } while (time > 0);
}

}  // namespace Velmoran::Game::Map
