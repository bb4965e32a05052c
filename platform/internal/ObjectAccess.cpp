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

std::shared_ptr<GameObject> TakeOut(std::vector<std::shared_ptr<GameObject>>& list, const GameObject& object) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == list.end()) return nullptr;
    auto taken = std::move(*it);
    list.erase(it);
    return taken;
}

using Tree = ScratchList<std::shared_ptr<GameObject>>;

// Copies into a borrowed list, so that steps may change the list they came from.
class ComponentsOf {
public:
    explicit ComponentsOf(const GameObject& object) { list_->assign(object.Components().begin(), object.Components().end()); }
    auto begin() { return list_->begin(); }
    auto end() { return list_->end(); }

private:
    ScratchList<std::shared_ptr<Component>> list_;
};

}  // namespace

void ObjectAccess::AddChild(GameObject& parent, std::shared_ptr<GameObject> child) {
    child->parent_ = &parent;
    SetPlace(*child, parent.scene_, parent.template_);
    RefreshActivity(*child);
    parent.children_.push_back(std::move(child));
    DrawnChanges::Mark();
}

void ObjectAccess::AddRoot(Scene& scene, std::shared_ptr<GameObject> object) {
    object->parent_ = nullptr;
    SetPlace(*object, &scene, false);
    RefreshActivity(*object);
    scene.roots_.push_back(std::move(object));
    DrawnChanges::Mark();
}

std::shared_ptr<GameObject> ObjectAccess::Detach(GameObject& object) {
    std::shared_ptr<GameObject> taken;
    if (object.parent_)
        taken = TakeOut(object.parent_->children_, object);
    else if (object.scene_)
        taken = TakeOut(object.scene_->roots_, object);
    object.parent_ = nullptr;
    DrawnChanges::Mark();
    return taken ? taken : object.shared_from_this();
}

void ObjectAccess::SetPlace(GameObject& root, Scene* scene, bool isTemplate) {
    root.scene_ = scene;
    root.template_ = isTemplate;
    for (auto& child : root.children_) SetPlace(*child, scene, isTemplate);
}

void ObjectAccess::RefreshActivity(GameObject& root) {
    root.activeInHierarchy_ = root.active_ && (!root.parent_ || root.parent_->activeInHierarchy_);
    for (auto& component : root.components_) ComponentAccess::RefreshActivity(*component);
    for (auto& child : root.children_) RefreshActivity(*child);
}

void ObjectAccess::Subtree(GameObject& root, std::vector<std::shared_ptr<GameObject>>& out) {
    out.clear();
    out.push_back(root.shared_from_this());
    for (std::size_t i = 0; i < out.size(); ++i)
        for (auto& child : out[i]->children_) out.push_back(child);
}

void ObjectAccess::TellActivityChange(GameObject& root, bool wasActive) {
    bool nowActive = root.ActiveInHierarchy();
    if (root.template_ || wasActive == nowActive) return;
    if (nowActive)
        ActivateTree(root);
    else
        DeactivateTree(root);
}

void ObjectAccess::ActivateTree(GameObject& root) {
    Tree tree;
    Subtree(root, *tree);
    for (auto& object : *tree) {
        if (object->IsGone() || !object->ActiveInHierarchy()) continue;
        for (auto& component : ComponentsOf(*object)) ComponentAccess::Activate(*component);
    }
}

void ObjectAccess::DeactivateTree(GameObject& root) {
    auto& routines = *Runtime::Current().impl().routines;
    Tree tree;
    Subtree(root, *tree);
    for (auto& object : *tree) {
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
            if (object->IsGone()) break;
            if (ComponentAccess::IsGone(*component)) continue;
            registry.Add(*component);
            ComponentAccess::Create(*component);
            ComponentAccess::Activate(*component);
        }
    }
}

}  // namespace Engine
