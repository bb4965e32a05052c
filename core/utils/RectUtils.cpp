/*
 * Moves scene objects in two dimensions; AddToLocalPosition reads the current position and writes
 * the sum through UpdateLocalPosition, the one place that resets depth.
 */
#include "core/utils/RectUtils.h"

namespace Quenzal::Utils::RectUtils {

Engine::Vec3 GetLocalPosition(const Engine::GameObject& object) { return object.LocalPosition(); }

void UpdateLocalPosition(Engine::GameObject& object, Engine::Vec2 p) { object.SetLocalPosition({p.x, p.y, 0}); }

void AddToLocalPosition(Engine::GameObject& object, Engine::Vec2 d) {
    const Engine::Vec3 p = GetLocalPosition(object);
    UpdateLocalPosition(object, {p.x + d.x, p.y + d.y});
}

}  // namespace Quenzal::Utils::RectUtils
