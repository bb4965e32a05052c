#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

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
//
// Components of templates are plain data: they run no step until an
// Instantiate copy of them is made. A step that throws during a frame-loop
// phase (OnBegin, OnUpdate, OnLateUpdate, the application notifications) is
// logged as an engine exception and the loop goes on with the next component;
// OnCreate, OnActivated, OnDeactivated and OnRemoved run inside the caller's
// call and let the exception reach it.
//
// After Destroy the component keeps its (destroyed) object alive, so Object()
// stays valid for whoever still holds the component. SetEnabled on a destroyed
// component is a no-op that logs an engine error.
class Component : public std::enable_shared_from_this<Component> {
public:
    // The engine types its own walks look for; each says so when it is made,
    // so a walk over components needs no cast to find them.
    enum class Kind : unsigned char {
        Other,
        SpriteRenderer,
        MeshRenderer,
        RectTransform,
        Graphic,
        Image,
        Label,
        Canvas,
        CanvasGroup
    };

    Component() = default;
    virtual ~Component();
    // Copies made by cloning start unattached.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *object_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in hierarchy (kept up to date as the
    // component, its object and the object's ancestors change, since the
    // frame loop asks every component twice a frame).
    bool IsActiveAndEnabled() const { return live_; }
    bool IsDestroyed() const { return destroyed_; }
    Kind GetKind() const { return kind_; }
    bool IsGraphic() const { return kind_ == Kind::Graphic || kind_ == Kind::Image || kind_ == Kind::Label; }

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
    void SetKind(Kind kind) { kind_ = kind; }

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
    friend class ComponentRegistry;

    static constexpr std::size_t kUnregistered = static_cast<std::size_t>(-1);

    // Which per-frame steps T replaces (T itself or a class between it and
    // Component): the frame loop calls only those. Unknown (a component made
    // otherwise than by its type): both.
    template <class T>
    void TakeStepsOf() {
        updates_ = !requires { requires std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>; };
        lateUpdates_ = !requires { requires std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>; };
    }

    GameObject* object_ = nullptr;
    // Set by Destroy: the detached object lives as long as its components.
    std::shared_ptr<GameObject> keepObject_;
    // Slots in the Runtime's lists of components: all, those with a per-frame
    // step, those with a late step.
    std::size_t registryIndex_ = kUnregistered;
    std::size_t updateIndex_ = kUnregistered;
    std::size_t lateUpdateIndex_ = kUnregistered;
    bool updates_ = true;
    bool lateUpdates_ = true;
    bool beginQueued_ = false;  // waits in the Runtime's list for OnBegin
    bool enabled_ = true;
    Kind kind_ = Kind::Other;
    bool destroyed_ = false;
    bool dying_ = false;      // inside Destroy, before the flag is set
    bool created_ = false;
    bool activated_ = false;  // OnActivated ran and OnDeactivated has not
    bool begun_ = false;
    bool live_ = false;  // IsActiveAndEnabled

    void RefreshActivity();
};

// Maps originals to their copies during Instantiate. The one rule for the
// references a copied component holds (Ref<T>, T*, or a vector of either):
// one into the copied tree points at the copy; one to anything outside it
// (a scene object such as the map's camera, another template) keeps its
// target, since the copy shares the original's surroundings; null stays null.
//   void RemapAfterClone(const Engine::CloneMap& map) override { map.Remap(okButton, titles); }
class CloneMap {
public:
    virtual ~CloneMap() = default;
    // The copy of `original`, or null when it is not in the copied tree.
    virtual GameObject* Find(const GameObject* original) const = 0;
    virtual Component* Find(const Component* original) const = 0;

    template <class... R>
    void Remap(R&... refs) const {
        (RemapOne(refs), ...);
    }

private:
    template <class T>
    T* CopyOf(const T* original) const {
        return original ? static_cast<T*>(Find(original)) : nullptr;
    }
    template <class T>
    void RemapOne(Ref<T>& ref) const {
        if (T* copy = CopyOf(ref.Get())) ref = copy;
    }
    template <class T>
    void RemapOne(T*& pointer) const {
        if (T* copy = CopyOf(pointer)) pointer = copy;
    }
    template <class T>
    void RemapOne(std::vector<T>& refs) const {
        for (auto& ref : refs) RemapOne(ref);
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
