#pragma once
#include "platform/Component.h"
#include "platform/Vector.h"

namespace Engine {

// A rectangle of the world that point queries find: `size` around the
// object's position plus `offset`, in the object's space (so it scales and
// turns with it).
class BoxCollider2D : public ClonableComponent<BoxCollider2D> {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }
    bool OverlapPoint(Vec2 world) const;

private:
    Vec2 size_{1, 1};
    Vec2 offset_{};
};

}  // namespace Engine
