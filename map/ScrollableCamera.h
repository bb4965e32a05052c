#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "platform/render/Camera.h"
#include "platform/render/Rect.h"
#include "presentation/ui/CameraZoomSource.h"

namespace Velmoran::Game::Map {

// The map's orthographic camera. The player pans it with the mouse (or one
// finger) and zooms it with the wheel (or a pinch); the view always stays
// inside `viewArea`. Others move it with a tweened focus on a point or a
// timed follow of an object, neither of which is clamped. Its zoom
// listeners hear every new half-height. The map's builder makes it and hands
// it to what moves it.
class ScrollableCamera : public Engine::Component, public Tovask::Helpers::CameraZoomSource {
public:
    static constexpr float PanSpeed = 1;
    static constexpr float VerticalPanSpeedModifier = 2;
    static constexpr float ZoomSpeedTouch = 0.15f;
    static constexpr float ZoomSpeedMouse = 6;
    static constexpr float FocusSeconds = 0.5f;
    static constexpr float FollowSmoothTime = 0.15f;
    static constexpr float FollowOffsetX = 5;
    static constexpr float FollowDepth = -10;

    // Set in the scene.
    float minOrthoSize = 15;
    float maxOrthoSize = 36.7f;
    Engine::Rect viewArea{-10, -20, 42, 40};

    // Tweens the camera to `target` in FocusSeconds (at once when instant)
    // after `delay`; a running focus is not stopped, the later one decides.
    void FocusOn(Engine::Vec3 target, bool isInstantly, float delay);
    void FollowFocusOn(Engine::GameObject& target, float time);
    // Damps the camera towards the target (offset to its right) every frame for `time` seconds.
    Engine::Routine FollowFocusRoutine(Engine::Ref<Engine::GameObject> target, float time);
    // Spreading (a positive offset) zooms in.
    void ZoomCamera(float offset, float speed);
    // Moves the view opposite to the pointer's move since the last sample.
    void PanCamera(Engine::Vec2 screenPosition);
    void ClampCamaraPosToViewArea();

    Engine::Camera* Cam() const { return cam_.Get(); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void PinchZoom();
    void OneFingerPan();
    void MousePanAndZoom();
    float HalfHeight() const;

    Engine::Ref<Engine::Camera> cam_;
    Engine::Vec2 lastPanPosition_{};
    int panFingerId_ = 0;
    bool wasZoomingLastFrame_ = false;
    Engine::Vec2 lastZoomPositions_[2]{};
};

}  // namespace Velmoran::Game::Map
