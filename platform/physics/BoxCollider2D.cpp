/*
 * Tests a world point by taking it into the object's space, where the box is upright whatever the
 * object's rotation.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/GameObject.h"

namespace Engine {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    const GameObject& o = Object();
    // The object's own z puts the point in its plane.
    const Vec3 local = o.InverseTransformPoint({world.x, world.y, o.Position().z});
    // Inside or on the edges.
    return std::abs(local.x - offset_.x) <= size_.x / 2 && std::abs(local.y - offset_.y) <= size_.y / 2;
}

}  // namespace Engine
