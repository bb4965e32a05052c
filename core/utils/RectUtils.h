#pragma once
#include "platform/GameObject.h"
#include "platform/Vector.h"

// Positions of scene objects in their parent's space.

namespace Quenzal::Utils::RectUtils {

Engine::Vec3 GetLocalPosition(const Engine::GameObject& object);
// Sets the local position to (p.x, p.y, 0).
void UpdateLocalPosition(Engine::GameObject& object, Engine::Vec2 p);
// Moves by (d.x, d.y) in the parent's space; the local z becomes 0.
void AddToLocalPosition(Engine::GameObject& object, Engine::Vec2 d);

}  // namespace Quenzal::Utils::RectUtils
