/*
 * Places objects in the tree and keeps three inherited values in step with that place: scene,
 * template flag and effective active flag. Changing the place or the active flag first updates the
 * cached values for the whole subtree, and only then do activation steps run, so no step sees a
 * half-updated tree. AddChild and AddRoot update the values but leave the steps to the caller,
 * through TellActivityChange or, for a new tree, StartTree.
 */
#include "platform/internal/ObjectAccess.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/internal/ComponentAccess.h"
#include "platform/internal/RuntimeImpl.h"
#include "platform/internal/ScratchList.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

namespace {

// Moves the owner out before erasing, so the object outlives its list entry. Null when the object
// is not listed.
std::shared_ptr<GameObject> TakeOut(std::vector<std::shared_ptr<GameObject>>& list, const GameObject& object) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == list.end()) return nullptr;
    auto taken = std::move(*it);
    list.erase(it);
    return taken;
}

// The walks below hold plain pointers: what a step destroys meanwhile is kept
// by the destroyer until the next frame starts.
using Tree = ScratchList<GameObject*>;

// Copies into a borrowed list, so that steps may change the list they came from.
class ComponentsOf {
public:
    explicit ComponentsOf(const GameObject& object) {
        for (const auto& component : object.Components()) list_->push_back(component.get());
    }
    auto begin() { return list_->begin(); }
    auto end() { return list_->end(); }

private:
    ScratchList<Component*> list_;
};

}  // namespace

void ObjectAccess::AddChild(GameObject& parent, std::shared_ptr<GameObject> child) {
    // The parent is set first because Settle derives the active flag from it.
    child->parent_ = &parent;
    Settle(*child, parent.scene_, parent.template_);
    parent.children_.push_back(std::move(child));
    DrawnChanges::Mark();
}

void ObjectAccess::AddRoot(Scene& scene, std::shared_ptr<GameObject> object) {
    object->parent_ = nullptr;
    Settle(*object, &scene, false);
    scene.roots_.push_back(std::move(object));
    DrawnChanges::Mark();
}

void ObjectAccess::Settle(GameObject& root, Scene* scene, bool isTemplate) {
    // An object is effectively active when its own flag is on and its parent, if it has one, is
    // effectively active. Moving an active object under an inactive parent gives false here, which
    // differs from the cached true and forces the walk.
    const bool active = root.active_ && (!root.parent_ || root.parent_->activeInHierarchy_);
    if (root.scene_ == scene && root.template_ == isTemplate && root.activeInHierarchy_ == active) return;
    SetPlace(root, scene, isTemplate);
    RefreshActivity(root);
}

std::shared_ptr<GameObject> ObjectAccess::Detach(GameObject& object) {
    std::shared_ptr<GameObject> taken;
    if (object.parent_)
        taken = TakeOut(object.parent_->children_, object);
    else if (object.scene_)
        taken = TakeOut(object.scene_->roots_, object);
    object.parent_ = nullptr;
    DrawnChanges::Mark();
    // An object that was in no list still yields an owner. Its scene and flags stay as they were,
    // and Settle later compares them with the new place.
    return taken ? taken : object.shared_from_this();
}

void ObjectAccess::SetPlace(GameObject& root, Scene* scene, bool isTemplate) {
    root.scene_ = scene;
    root.template_ = isTemplate;
    for (auto& child : root.children_) SetPlace(*child, scene, isTemplate);
}

void ObjectAccess::RefreshActivity(GameObject& root) {
    RefreshOwnActivity(root);
    for (auto& child : root.children_) RefreshActivity(*child);
}

void ObjectAccess::RefreshOwnActivity(GameObject& object) {
    object.activeInHierarchy_ = object.active_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    for (auto& component : object.components_) ComponentAccess::RefreshActivity(*component);
}

void ObjectAccess::Subtree(GameObject& root, std::vector<std::shared_ptr<GameObject>>& out) {
    out.clear();
    out.push_back(root.shared_from_this());
    // The list is its own work queue, visited by index because push_back may move its storage. A
    // with children B and C, where B has child D, gives A, B, C, D.
    for (std::size_t i = 0; i < out.size(); ++i)
        for (auto& child : out[i]->children_) out.push_back(child);
}

void ObjectAccess::Subtree(GameObject& root, std::vector<GameObject*>& out) {
    out.clear();
    out.push_back(&root);
    for (std::size_t i = 0; i < out.size(); ++i)
        for (auto& child : out[i]->children_) out.push_back(child.get());
}

void ObjectAccess::SetActive(GameObject& object, bool active) {
    const bool wasActive = object.activeInHierarchy_;
    object.active_ = active;
    // Hidden by an ancestor before and after: nothing in the tree changes.
    if (wasActive == (active && (!object.parent_ || object.parent_->activeInHierarchy_))) return;
    // One list serves the flags and the walk: no step runs in between.
    Tree tree;
    Subtree(object, *tree);
    // Parents come first, so each object reads its parent's new flag.
    for (GameObject* each : *tree) RefreshOwnActivity(*each);
    // Templates keep correct flags but run no steps.
    if (object.template_) return;
    // The early return has ruled out an unchanged flag, so the old value alone tells the
    // direction.
    if (wasActive)
        DeactivateTree(*tree);
    else
        ActivateTree(*tree);
}

// Expects flags that are already refreshed; it compares and runs the steps but recomputes nothing.
void ObjectAccess::TellActivityChange(GameObject& root, bool wasActive) {
    bool nowActive = root.ActiveInHierarchy();
    if (root.template_ || wasActive == nowActive) return;
    Tree tree;
    Subtree(root, *tree);
    if (nowActive)
        ActivateTree(*tree);
    else
        DeactivateTree(*tree);
}

void ObjectAccess::ActivateTree(const std::vector<GameObject*>& tree) {
    // One list for the whole tree: Activate checks that the component is
    // still there, enabled and active in hierarchy, whatever the steps before
    // it changed.
    ScratchList<Component*> components;
    for (GameObject* object : tree)
        for (const auto& component : object->components_) components->push_back(component.get());
    for (Component* component : *components) ComponentAccess::Activate(*component);
}

void ObjectAccess::DeactivateTree(const std::vector<GameObject*>& tree) {
    auto& routines = *Runtime::Current().impl().routines;
    for (GameObject* object : tree) {
        // An object whose own flag was off before the change is visited too. One that an earlier
        // step turned back on is skipped and keeps its routines.
        if (object->ActiveInHierarchy()) continue;
        for (auto& component : ComponentsOf(*object)) {
            ComponentAccess::Deactivate(*component);
            routines.StopAll(*component);
        }
    }
}

void ObjectAccess::StartTree(GameObject& root) {
    auto& registry = Runtime::Current().impl().components;
    Tree tree;
    Subtree(root, *tree);
    for (auto& object : *tree) {
        for (auto& component : ComponentsOf(*object)) {
            // A step may destroy the object, which ends its turn, or just one component, which is
            // passed over. Both are checked again before each component.
            if (object->IsGone()) break;
            if (ComponentAccess::IsGone(*component)) continue;
            // Listed before OnCreate, so the registry order matches the order in which the steps
            // run.
            registry.Add(*component);
            ComponentAccess::Create(*component);
            ComponentAccess::Activate(*component);
        }
    }
}

}  // namespace Engine
