#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Engine {

// What a tween moves: a scene object or a component, or nothing (a tween of a
// plain value). Tweens are found and killed by it, and a tween whose target
// has been destroyed stops touching it.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(GameObject& object) : key_(&object), object_(&object) {}
    TweenTarget(Component& component) : key_(&component), component_(&component) {}

    const void* Key() const { return key_; }
    bool IsSet() const { return key_ != nullptr; }
    // A target of nothing never goes away.
    bool IsAlive() const { return !key_ || object_ || component_; }

private:
    const void* key_ = nullptr;
    Ref<GameObject> object_;
    Ref<Component> component_;
};

}  // namespace Engine
