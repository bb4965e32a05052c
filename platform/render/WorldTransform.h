#pragma once
#include <array>
#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "platform/render/Rect.h"

namespace Engine {

// An object's place in the world, composed as GameObject composes it (the
// parent's position, plus the local position scaled by the parent's lossy
// scale and turned by its rotation), so that a walk down the tree works out
// each object's in a few steps instead of climbing to the top for each.
struct WorldTransform {
    Vec3 position{};
    Vec3 scale{1, 1, 1};
    float rotation = 0;  // degrees
    float cos = 1, sin = 0;

    static WorldTransform Of(const GameObject& object) {
        return object.Parent() ? Of(*object.Parent()).Child(object) : WorldTransform{}.Child(object);
    }
    // The transform of a child of the object this one belongs to.
    WorldTransform Child(const GameObject& child) const {
        WorldTransform t;
        t.position = TransformPoint(child.LocalPosition());
        t.scale = scale * child.LocalScale();
        t.rotation = rotation + child.LocalRotation();
        if (child.LocalRotation() == 0) {
            t.cos = cos;
            t.sin = sin;
        } else {
            const float radians = t.rotation * std::numbers::pi_v<float> / 180;
            t.cos = std::cos(radians);
            t.sin = std::sin(radians);
        }
        return t;
    }
    Vec3 TransformPoint(Vec3 local) const {
        const Vec3 s = local * scale;
        return {position.x + s.x * cos - s.y * sin, position.y + s.x * sin + s.y * cos, position.z + s.z};
    }
    // The world bounds of a rectangle of local space.
    Rect Bounds(Rect local) const {
        const std::array<Vec3, 4> corners{
            TransformPoint({local.XMin(), local.YMin(), 0}), TransformPoint({local.XMin(), local.YMax(), 0}),
            TransformPoint({local.XMax(), local.YMax(), 0}), TransformPoint({local.XMax(), local.YMin(), 0})};
        return Rect::Bounding(corners);
    }
    // Back into local space; 0 on an axis scaled to nothing.
    Vec2 InverseTransformPoint(Vec2 world) const {
        const float dx = world.x - position.x, dy = world.y - position.y;
        const float x = dx * cos + dy * sin, y = -dx * sin + dy * cos;
        return {scale.x == 0 ? 0 : x / scale.x, scale.y == 0 ? 0 : y / scale.y};
    }
};

}  // namespace Engine
