#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace Engine {

// What a tween moves: a scene object or a component, or nothing (a tween of a
// plain value). Tweens are found and killed by it, and a tween whose target
// has been destroyed stops touching it. The liveness test runs for every
// tween in every frame, so it reads a weak count and a flag instead of
// locking a handle.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(GameObject& object)
        : key_(&object), life_(object.weak_from_this()), destroyed_([](const void* o) {
              return static_cast<const GameObject*>(o)->IsDestroyed();
          }) {}
    TweenTarget(Component& component)
        : key_(&component), life_(component.weak_from_this()), destroyed_([](const void* c) {
              return static_cast<const Component*>(c)->IsDestroyed();
          }) {}

    const void* Key() const { return key_; }
    bool IsSet() const { return key_ != nullptr; }
    // A target of nothing never goes away.
    bool IsAlive() const { return !key_ || (!life_.expired() && !destroyed_(key_)); }

private:
    const void* key_ = nullptr;
    std::weak_ptr<const void> life_;
    bool (*destroyed_)(const void*) = nullptr;
};

}  // namespace Engine
