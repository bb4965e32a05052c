/*
 * Destruction runs in stages: the tree or component is marked as dying, its removal steps run, it
 * is unlinked, and it is then parked in the destroyed lists until ReleaseDestroyed lets go of it.
 * Delayed requests wait in a separate list and join the same path through RunDue. Removal steps
 * may call back into this class, so the walks work on copies or on lists already taken out of the
 * members.
 */
#include "platform/internal/Destroyer.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/internal/ComponentAccess.h"
#include "platform/internal/FrameTime.h"
#include "platform/internal/ObjectAccess.h"
#include "platform/internal/RuntimeImpl.h"
#include "platform/internal/ScratchList.h"

namespace Engine {

void Destroyer::DestroyNow(GameObject& object) {
    if (object.IsGone()) return;
    ScratchList<std::shared_ptr<GameObject>> list;
    auto& tree = *list;
    ObjectAccess::Subtree(object, tree);
    for (auto& o : tree) {
        // The whole tree is marked before the first step runs, so a step on one object already
        // finds the others dying.
        o->dying_ = true;
        for (auto& c : o->components_) ComponentAccess::BeginDying(*c);
    }
    if (!object.template_) RunRemovalSteps(tree);
    // Only the root is taken out of an outside list; the links inside the tree are cleared by the
    // call below.
    ObjectAccess::Detach(object);
    Detach(tree);
}

// OnDeactivated everywhere first (the tree goes out of sight as a whole), then OnRemoved.
void Destroyer::RunRemovalSteps(const std::vector<std::shared_ptr<GameObject>>& tree) {
    // Copies of the lists: a step may add a (dead on arrival) component.
    ScratchList<std::shared_ptr<Component>> copy;
    // One borrowed list is refilled for each object, so the returned reference holds only until
    // the next call.
    const auto components = [&copy](const GameObject& o) -> auto& {
        copy->assign(o.components_.begin(), o.components_.end());
        return *copy;
    };
    auto& runtime = Runtime::Current();
    for (auto& o : tree)
        for (auto& c : components(*o)) ComponentAccess::Deactivate(*c);
    for (auto& o : tree) {
        for (auto& c : components(*o)) {
            // Routines are stopped after the removal step, so those it starts end too.
            ComponentAccess::Remove(*c);
            runtime.impl().routines->StopAll(*c);
            runtime.impl().components.Remove(*c);
        }
    }
}

void Destroyer::Detach(const std::vector<std::shared_ptr<GameObject>>& tree) {
    for (auto& o : tree) {
        o->destroyed_ = true;
        o->dying_ = false;
        for (auto& c : o->components_) {
            ComponentAccess::MarkDestroyed(*c, o);
            destroyedComponents_.push_back(c);
        }
        o->components_.clear();
        o->children_.clear();
        o->parent_ = nullptr;
        o->scene_ = nullptr;
        destroyedObjects_.push_back(o);
    }
}

void Destroyer::DestroyNow(Component& component) {
    if (ComponentAccess::IsGone(component)) return;
    // Erasing the list entry below may drop the last other owner, and the component is still
    // needed after that.
    auto keep = component.shared_from_this();
    ComponentAccess::BeginDying(component);
    ComponentAccess::Deactivate(component);
    ComponentAccess::Remove(component);
    auto& runtime = Runtime::Current();
    runtime.impl().routines->StopAll(component);
    runtime.impl().components.Remove(component);

    GameObject& object = component.Object();
    ComponentAccess::MarkDestroyed(component, object.shared_from_this());
    auto& list = object.components_;
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    destroyedComponents_.push_back(std::move(keep));
}

void Destroyer::DestroyLater(GameObject& object, double dueGameTime) {
    if (object.IsGone()) return;
    // The weak pointer keeps nothing alive. An object requested twice has two entries, and the
    // later one finds nothing left to do.
    delayed_.push_back({object.weak_from_this(), dueGameTime});
}

void Destroyer::RunDue(double gameTime) {
    std::vector<std::weak_ptr<GameObject>> due;
    // Due entries keep request order, not due order: with dues 5 and 3 at time 6, the 5 goes
    // first. They leave delayed_ before any destruction, since a removal step may call
    // DestroyLater and change that list.
    auto notDue = std::stable_partition(delayed_.begin(), delayed_.end(),
                                        [&](const Delayed& d) { return HasReached(gameTime, d.due); });
    for (auto it = delayed_.begin(); it != notDue; ++it) due.push_back(it->object);
    delayed_.erase(delayed_.begin(), notDue);
    for (auto& weak : due)
        if (auto object = weak.lock()) DestroyNow(*object);
}

std::optional<double> Destroyer::NextDue() const {
    if (delayed_.empty()) return std::nullopt;
    return std::ranges::min(delayed_, {}, &Delayed::due).due;
}

void Destroyer::ReleaseDestroyed() {
    // Freeing a component can free more (its object, then that object's
    // holders), so swap the lists out first.
    ScratchList<std::shared_ptr<GameObject>> objects;
    ScratchList<std::shared_ptr<Component>> components;
    // What gets destroyed while these lists are freed lands in the members and waits for the next
    // call.
    objects->swap(destroyedObjects_);
    components->swap(destroyedComponents_);
}

}  // namespace Engine
