#pragma once
#include "platform/Component.h"

namespace Engine {

// The lifecycle steps of a component, run by the object model and the frame
// loop. Each step checks its own precondition, so callers may ask freely.
class ComponentAccess {
public:
    static bool IsCreated(const Component& c) { return c.created_; }
    static bool IsGone(const Component& c) { return c.destroyed_ || c.dying_; }
    static void SetObject(Component& c, GameObject* object) {
        c.object_ = object;
        c.RefreshActivity();
    }
    // The object's activity or place changed.
    static void RefreshActivity(Component& c) { c.RefreshActivity(); }

    static void Create(Component& c) {
        if (c.created_ || IsGone(c)) return;
        c.created_ = true;
        c.OnCreate();
    }
    // OnActivated when the component is enabled on an active object and has
    // not been told yet.
    static void Activate(Component& c) {
        if (!c.created_ || c.activated_ || !c.IsActiveAndEnabled() || IsGone(c)) return;
        c.activated_ = true;
        c.OnActivated();
    }
    static void Deactivate(Component& c) {
        if (!c.activated_) return;
        c.activated_ = false;
        c.OnDeactivated();
    }
    // OnRemoved, once, for a component that was created.
    static void Remove(Component& c) {
        if (c.created_) c.OnRemoved();
    }
    // Sets the destroyed flag; the component then keeps `object` alive.
    static void MarkDestroyed(Component& c, std::shared_ptr<GameObject> object) {
        c.destroyed_ = true;
        c.dying_ = false;
        c.keepObject_ = std::move(object);
        c.RefreshActivity();
    }
    static void BeginDying(Component& c) { c.dying_ = true; }

    static void Focus(Component& c, bool focused) { c.OnApplicationFocus(focused); }
    static void Pause(Component& c, bool paused) { c.OnApplicationPause(paused); }
    static void Quit(Component& c) { c.OnApplicationQuit(); }
};

}  // namespace Engine
