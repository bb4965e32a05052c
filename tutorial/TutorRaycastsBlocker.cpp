#include "tutorial/TutorRaycastsBlocker.h"

#include <algorithm>

#include "platform/render/Camera.h"

namespace Velmoran::Game::Tutorial {

bool TutorRaycastsBlocker::IsInHole(Engine::Vec2 world) const {
    return std::ranges::any_of(rectHoles_, [world](const Engine::Rect& hole) { return hole.Contains(world); });
}

// The level's canvases draw over the screen, so the board's camera, not the
// event camera, takes the touch to the board's world.
bool TutorRaycastsBlocker::IsRaycastLocationValid(Engine::Vec2 screenPoint, const Engine::Camera*) const {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return true;
    const Engine::Vec3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    return !IsInHole({world.x, world.y});
}

}  // namespace Velmoran::Game::Tutorial
