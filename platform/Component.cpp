/*
 * Keeps a component's cached activity in step with its switch, its object and the engine's
 * registry. SetEnabled stores the switch, has RefreshActivity recompute live_, and then runs the
 * activation or deactivation. Clone and RemapAfterClone are the defaults for types that cannot be
 * copied or have no references to redirect.
 */
#include "platform/Component.h"

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/TypeName.h"
#include "platform/internal/ComponentAccess.h"
#include "platform/internal/RuntimeImpl.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

Component::~Component() {
    // A strong reference can keep a component past the engine, when there is no registry to leave.
    if (registryIndex_ != kUnregistered && Runtime::Exists()) Runtime::Current().impl().components.Remove(*this);
}

// The object, registry slots and life-cycle flags keep their defaults, so a copy of a begun
// component still gets its own OnBegin.
Component::Component(const Component& other)
    : std::enable_shared_from_this<Component>(),
      updates_(other.updates_),
      lateUpdates_(other.lateUpdates_),
      enabled_(other.enabled_),
      kind_(other.kind_) {}

void Component::SetEnabled(bool enabled) {
    if (destroyed_) {
        Debug::LogError("Component.SetEnabled: " + ShortTypeName(typeid(*this)) + " is destroyed");
        return;
    }
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshActivity();
    if (enabled)
        ComponentAccess::Activate(*this);
    else
        ComponentAccess::Deactivate(*this);
}

void Component::RefreshActivity() {
    const bool live = enabled_ && !destroyed_ && object_ && !object_->IsTemplate() && object_->ActiveInHierarchy();
    // Compared before the next line overwrites live_.
    const bool changed = live != live_;
    DrawnChanges::Set(live_, live);
    if (registryIndex_ == kUnregistered || !Runtime::Exists()) return;
    ComponentRegistry& components = Runtime::Current().impl().components;
    if (changed) components.RefreshSteps(*this);
    if (live_ && !begun_) components.QueueBegin(*this);
}

std::shared_ptr<Component> Component::Clone() const {
    Debug::LogError("Instantiate: " + ShortTypeName(typeid(*this)) + " cannot be cloned; the copy lacks it");
    return nullptr;
}

void Component::RemapAfterClone(const CloneMap&) {}

}  // namespace Engine
