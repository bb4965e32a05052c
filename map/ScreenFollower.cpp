/*
 * Projects the target's position plus offset through the main camera and places this object's rect
 * there; a missing target, camera or rect leaves it where it was.
 */
#include "map/ScreenFollower.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Velmoran::Game::Map {

void ScreenFollower::OnLateUpdate() {
    const auto* followed = target.Get();
    const auto* camera = Engine::Camera::Main();
    auto* rect = Object().GetComponent<Engine::RectTransform>();
    if (!followed || !camera || !rect) return;
    const Engine::Vec3 at = followed->Position();
    const Engine::Vec3 view = camera->WorldToViewportPoint({at.x + offset.x, at.y + offset.y, at.z + offset.z});
    // Viewport coordinates run from 0 to 1, so subtracting a half measures from the centre: view.x
    // 0.75 on a screen 1000 wide gives 250.
    rect->SetAnchoredPosition({(view.x - 0.5f) * static_cast<float>(Engine::Screen::Width()),
                               (view.y - 0.5f) * static_cast<float>(Engine::Screen::Height())});
}

}  // namespace Velmoran::Game::Map
