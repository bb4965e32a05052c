/*
 * Copies an object tree in two passes, then places the copy. The first pass builds the new objects
 * and components and records which copy belongs to which original; the second lets each copied
 * component redirect its references through Find. Instantiate then attaches the copy to a parent
 * or scene and starts it, so its first steps see remapped references and a final place.
 */
#include "platform/internal/ObjectCloner.h"

#include <algorithm>

#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/internal/ComponentAccess.h"
#include "platform/internal/ObjectAccess.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine {

std::shared_ptr<GameObject> ObjectCloner::Clone(const GameObject& original) {
    auto copy = CopyTree(original);
    // Find uses binary search, so both tables must be sorted by original address before any
    // component remaps.
    std::sort(objects_.begin(), objects_.end());
    std::sort(components_.begin(), components_.end());
    // CopyTree copies only the own active flags; the effective ones are derived once the tree is
    // linked. The root has no parent yet, so attaching it may refresh them again.
    ObjectAccess::RefreshActivity(*copy);
    // Remapping waits for the full tree, so a reference to an object copied later still finds its
    // copy.
    for (Component* c : copies_) c->RemapAfterClone(*this);
    return copy;
}

std::shared_ptr<GameObject> ObjectCloner::CopyTree(const GameObject& original) {
    auto copy = std::shared_ptr<GameObject>(new GameObject(original.name_));
    copy->localPosition_ = original.localPosition_;
    copy->localScale_ = original.localScale_;
    copy->localRotation_ = original.localRotation_;
    copy->layer_ = original.layer_;
    copy->active_ = original.active_;
    objects_.emplace_back(&original, copy.get());
    CopyComponents(original, *copy);
    copy->children_.reserve(original.children_.size());
    for (auto& child : original.children_) {
        // Destroyed or dying children get no copy and no table entry, so Find gives null for them.
        if (child->IsGone()) continue;
        auto childCopy = CopyTree(*child);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

void ObjectCloner::CopyComponents(const GameObject& original, GameObject& copy) {
    copy.components_.reserve(original.components_.size());
    for (auto& component : original.components_) {
        if (ComponentAccess::IsGone(*component)) continue;
        auto clone = component->Clone();
        // A component whose Clone gives null is left out of the copy.
        if (!clone) continue;
        ComponentAccess::SetObject(*clone, &copy);
        components_.emplace_back(component.get(), clone.get());
        copies_.push_back(clone.get());
        copy.components_.push_back(std::move(clone));
    }
}

namespace {
template <class T>
T* FindCopy(const std::vector<std::pair<const T*, T*>>& copies, const T* original) {
    // The search stops at the first key not below the wanted one, so equality is checked
    // afterwards: with keys 10, 20 and 30, looking up 25 lands on 30 and gives null. Null thus
    // means the original lies outside the copied tree.
    const auto it = std::lower_bound(copies.begin(), copies.end(), original,
                                     [](const auto& entry, const T* key) { return entry.first < key; });
    return it != copies.end() && it->first == original ? it->second : nullptr;
}
}  // namespace

GameObject* ObjectCloner::Find(const GameObject* original) const { return FindCopy(objects_, original); }

Component* ObjectCloner::Find(const Component* original) const { return FindCopy(components_, original); }

std::shared_ptr<GameObject> ObjectCloner::Instantiate(const GameObject& original, GameObject* parent,
                                                      const Vec3* position) {
    if (original.IsGone()) {
        Debug::LogError("Instantiate: the original \"" + original.Name() + "\" is destroyed");
        return nullptr;
    }
    if (parent && parent->IsGone()) {
        Debug::LogError("Instantiate: the parent \"" + parent->Name() + "\" is destroyed; the copy goes to the top of the scene");
        parent = nullptr;
    }
    auto copy = ObjectCloner().Clone(original);
    if (parent)
        ObjectAccess::AddChild(*parent, copy);
    else
        ObjectAccess::AddRoot(Runtime::Current().impl().scenes.CreationScene(), copy);
    // Set after attaching, so the parent is known, and before StartTree, so OnCreate sees the
    // requested position.
    if (position) copy->SetPosition(*position);
    // Attaching decides the template flag: a copy under a template parent stays silent, while a
    // template copied to the top of a scene becomes an ordinary object and starts.
    if (!copy->IsTemplate()) ObjectAccess::StartTree(*copy);
    return copy;
}

std::shared_ptr<GameObject> Instantiate(const GameObject& original, GameObject* parent) {
    // Without a position the copy keeps the original's local one.
    return ObjectCloner::Instantiate(original, parent, nullptr);
}

std::shared_ptr<GameObject> Instantiate(const GameObject& original, GameObject* parent, Vec3 position) {
    return ObjectCloner::Instantiate(original, parent, &position);
}

}  // namespace Engine
