/*
 * Converts points between world, viewport and screen space, and keeps the runtime's list of
 * cameras. Viewport space is the middle step: the world side depends on the object's position and
 * the orthographic size, the screen side on PixelRect. PixelRect in turn depends on the target
 * texture, if there is a usable one, so that also shapes the aspect and the world width.
 */
#include "platform/render/Camera.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/internal/RuntimeImpl.h"
#include "platform/render/Screen.h"

namespace Engine {

namespace {

std::vector<Camera*>& Cameras() { return Runtime::Current().impl().presentation.cameras; }

}  // namespace

const std::vector<Camera*>& Camera::All() { return Cameras(); }

std::shared_ptr<const RenderTexture> Camera::TargetTexture() const {
    // Locking once keeps the texture alive between the check and the return.
    auto texture = target_.lock();
    return texture && !texture->IsReleased() ? texture : nullptr;
}

Camera* Camera::Main() {
    for (Camera* camera : Cameras())
        if (camera->main_ && camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

void Camera::OnCreate() {
    Component::OnCreate();
    Cameras().push_back(this);
}

void Camera::OnRemoved() {
    // The list holds raw pointers, so a removed camera must leave it; the others keep their order.
    std::erase(Cameras(), this);
    Component::OnRemoved();
}

bool Camera::Sees(const GameObject& object) const { return (cullingMask_ & LayerBit(object.Layer())) != 0; }

Rect Camera::PixelRect() const {
    const auto texture = TargetTexture();
    const Vec2 screen = texture ? Vec2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}
                                : Screen::Size();
    // A viewport of {0.5, 0, 0.5, 1} on an 800 x 600 screen gives {400, 0, 400, 600}.
    return {viewport_.x * screen.x, viewport_.y * screen.y, viewport_.width * screen.x, viewport_.height * screen.y};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A rectangle without height counts as square, which avoids dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 eye = Object().Position();
    // With size 5 and aspect 2 the view is 10 high and 20 wide, so a point 5 to the right of the
    // eye lands at x 0.75.
    const float height = 2 * size_, width = height * Aspect();
    return {(world.x - eye.x) / width + 0.5f, (world.y - eye.y) / height + 0.5f, world.z - eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 eye = Object().Position();
    const float height = 2 * size_, width = height * Aspect();
    return {eye.x + (viewport.x - 0.5f) * width, eye.y + (viewport.y - 0.5f) * height, eye.z + viewport.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Rect pixels = PixelRect();
    // An empty rectangle has no fractions to give, so each point maps to the lower left corner.
    if (pixels.width <= 0 || pixels.height <= 0) return {0, 0, screen.z};
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace Engine
