#pragma once
#include <vector>

#include "platform/Vector.h"

namespace Engine {

class BoxCollider2D;

namespace Physics2D {

// Every active and enabled collider holding the world point, in tree order
// of the loaded scenes (a parent before its children, earlier siblings
// first; scenes in load order, persistent objects last).
std::vector<BoxCollider2D*> OverlapPointAll(Vec2 world);

}  // namespace Physics2D
}  // namespace Engine
