#pragma once
#include <memory>
#include <string>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Engine {

class GameObject;
class Runtime;

// Behaviour attached to a GameObject. Components are shared-owned: destroying
// one is a flag plus detachment, so whoever still holds a strong reference (the
// event bus does) can keep calling it safely.
//
// Life of a component: OnCreate, OnActivated, OnBegin (before its first frame),
// OnUpdate / OnLateUpdate every frame while active and enabled, OnDeactivated on
// disable or deactivation (and before removal), OnRemoved on destroy.
// A deriving class that replaces a step calls the base step.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component();
    // Copies made by cloning start unattached.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *object_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    // Starts a routine hosted by this component; its first step runs inside
    // this call. It dies when the host's object is destroyed or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Deep copy used by Instantiate. Components that can be cloned override it
    // (see ClonableComponent below); the default logs an engine error and
    // returns null, so the copy simply lacks that component.
    virtual std::shared_ptr<Component> Clone() const;
    // Called on each clone after the whole tree is copied, so references
    // inside the tree can be pointed at the copies.
    virtual void RemapAfterClone(const class CloneMap& map);

protected:
    virtual void OnCreate() {}
    virtual void OnActivated() {}
    virtual void OnBegin() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDeactivated() {}
    virtual void OnRemoved() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class ComponentAccess;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool destroyed_ = false;
    bool created_ = false;
    bool activated_ = false;  // OnActivated ran and OnDeactivated has not
    bool begun_ = false;
};

// Maps originals to their copies during Instantiate.
class CloneMap {
public:
    virtual ~CloneMap() = default;
    virtual GameObject* Find(const GameObject* original) const = 0;
    virtual Component* Find(const Component* original) const = 0;
    template <class T>
    T* Map(const T* original) const {
        return original ? static_cast<T*>(Find(original)) : nullptr;
    }
};

// Base for components copied member-wise by Instantiate:
//   class Spinner : public Engine::ClonableComponent<Spinner> { ... };
template <class Derived, class Base = Component>
class ClonableComponent : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Engine
