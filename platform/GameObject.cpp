/*
 * Builds and rearranges the object tree, derives world transforms from local ones, attaches
 * components and passes destruction to the runtime's destroyer. Moves in the tree go through
 * ObjectAccess and component state through ComponentAccess, while the current runtime supplies the
 * scenes and the component registry. World values are not stored but computed by climbing the
 * parents at each query. SetParent therefore reads them before a move and converts them back to
 * local values after it.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Debug.h"
#include "platform/Scene.h"
#include "platform/internal/ComponentAccess.h"
#include "platform/internal/ObjectAccess.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine {

namespace {

void LogDestroyedCall(const GameObject& object, const char* call) {
    Debug::LogError(std::string("GameObject.") + call + ": \"" + object.Name() + "\" is destroyed");
}

// Positive angles turn x towards y: (1, 0) at 90 degrees becomes (0, 1). z passes through
// unchanged.
Vec3 RotateZ(Vec3 v, float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale has no inverse; answering 0 keeps infinities and NaN from a zero divisor out of the
// local values.
float DivideOrZero(float value, float by) {
    return by == 0 ? 0 : value / by;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Normally a destroyed tree is long detached. A template dropped without
    // Destroy may still leave children or components held elsewhere: cut them loose.
    for (auto& child : children_) child->parent_ = nullptr;
    for (auto& component : components_) {
        // The last holder may let go after the runtime has ended, hence the check. A component
        // held elsewhere outlives this object, so its pointer back is cleared.
        if (Runtime::Exists()) Runtime::Current().impl().components.Remove(*component);
        ComponentAccess::SetObject(*component, nullptr);
        ComponentAccess::MarkDestroyed(*component, nullptr);
    }
}

std::shared_ptr<GameObject> GameObject::Create(std::string name, GameObject* parent) {
    // The constructor is private, which std::make_shared could not reach.
    auto object = std::shared_ptr<GameObject>(new GameObject(std::move(name)));
    if (parent && parent->IsGone()) {
        Debug::LogError("GameObject.Create: the parent \"" + parent->Name() + "\" of \"" + object->Name() +
                        "\" is destroyed; it goes to the top of the scene");
        parent = nullptr;
    }
    if (parent)
        ObjectAccess::AddChild(*parent, object);
    else
        ObjectAccess::AddRoot(Runtime::Current().impl().scenes.CreationScene(), object);
    return object;
}

std::shared_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    auto object = std::shared_ptr<GameObject>(new GameObject(std::move(name)));
    // No scene or parent takes hold of it, so the returned pointer is its only owner at first.
    object->template_ = true;
    return object;
}

Scene* GameObject::GetScene() const {
    return destroyed_ ? nullptr : scene_;
}

void GameObject::SetActive(bool active) {
    if (destroyed_) return LogDestroyedCall(*this, "SetActive");
    // An object in the middle of its destruction ignores the call without logging.
    if (dying_ || active_ == active) return;
    ObjectAccess::SetActive(*this, active);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError("GameObject.SetLayer: " + std::to_string(layer) + " is no layer (\"" + name_ + "\")");
        return;
    }
    DrawnChanges::Set(layer_, layer, activeInHierarchy_);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (destroyed_) return LogDestroyedCall(*this, "SetParent");
    // An object already under this parent keeps its place among the siblings.
    if (dying_ || parent == parent_) return;
    if (parent && parent->IsGone()) {
        Debug::LogError("GameObject.SetParent: the new parent \"" + parent->Name() + "\" is destroyed");
        return;
    }
    // Climbs from the new parent to the top. With A over B over C, moving A under C meets C, B,
    // then A and is refused; starting at `parent` itself also refuses an object as its own parent.
    // A cycle would make the climbs for world values endless.
    for (const GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Debug::LogError("GameObject.SetParent: \"" + name_ + "\" cannot go under its own descendant");
            return;
        }
    }
    // Checked only with a parent given: a template part moved to the top stays a template.
    if (parent && parent->template_ != template_) {
        Debug::LogError("GameObject.SetParent: \"" + name_ + "\" cannot move between a template and a scene");
        return;
    }
    // Read before the move, which may change the effective flag.
    const bool wasActive = ActiveInHierarchy();
    if (!worldPositionStays) {
        // `held` must live until the last call on this object. For a template part moved to the
        // top it may be the only owner, and dropping it at once would free the object in use.
        const auto held = MoveUnder(parent);
        return ObjectAccess::TellActivityChange(*this, wasActive);
    }
    // All three are read while the old parents still apply.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec3 scale = LossyScale();
    const auto held = MoveUnder(parent);
    SetPosition(position);
    // Undoes the new parent's share: world rotation 90 under a parent at 30 becomes local 60, and
    // world scale 3 under scale 2 becomes 1.5.
    const float parentRotation = parent_ ? parent_->Rotation() : 0;
    const Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
    SetLocalRotation(rotation - parentRotation);
    SetLocalScale({DivideOrZero(scale.x, parentScale.x), DivideOrZero(scale.y, parentScale.y),
                   DivideOrZero(scale.z, parentScale.z)});
    // Told last, once the parent and the transform have their final values.
    ObjectAccess::TellActivityChange(*this, wasActive);
}

std::shared_ptr<GameObject> GameObject::MoveUnder(GameObject* parent) {
    // Kept from before the detach, because a null parent means the top of this same scene.
    Scene* scene = scene_;
    auto self = ObjectAccess::Detach(*this);
    if (parent)
        ObjectAccess::AddChild(*parent, std::move(self));
    else if (scene)
        ObjectAccess::AddRoot(*scene, std::move(self));
    else
        ObjectAccess::RefreshActivity(*this);  // a template part now on its own
    return self;
}

// Points at the live list of the parent or scene, so SetSiblingIndex reorders it in place.
std::vector<std::shared_ptr<GameObject>>* GameObject::SiblingList() const {
    if (IsGone()) return nullptr;
    return parent_ ? &parent_->children_ : scene_ ? &scene_->roots_ : nullptr;  // a template's top has none
}

void GameObject::SetAsLastSibling() {
    if (auto* list = SiblingList()) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

// 0 also stands for an object without a sibling list, so it does not prove that the object is
// first in one.
int GameObject::SiblingIndex() const {
    auto* list = SiblingList();
    if (!list) return 0;
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& o) { return o.get() == this; });
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = SiblingList();
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& o) { return o.get() == this; });
    if (it == list->end()) return;
    auto to = list->begin() + std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (to == it) return;
    // Rotating only the span between the two places keeps the other siblings in order. From A, B,
    // C, D, moving A to 2 gives B, C, A, D; moving D to 1 gives A, D, B, C.
    if (to > it)
        std::rotate(it, it + 1, to + 1);
    else
        std::rotate(to, it, it + 1);
    if (activeInHierarchy_) DrawnChanges::Mark();
}

// Among children sharing a name, the first in sibling order wins.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

float GameObject::Rotation() const {
    return parent_ ? parent_->Rotation() + localRotation_ : localRotation_;
}

Vec3 GameObject::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

// Recurses through the parent's TransformPoint, which asks for that parent's Position, until the
// top object ends it. Each level also climbs for rotation and scale, so deep trees cost more than
// one climb.
Vec3 GameObject::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void GameObject::SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->Rotation() : worldDegrees);
}

// Scales, then rotates, then moves. At position (10, 0), scale 2 and rotation 90, local (1, 0)
// becomes (2, 0), then (0, 2), then (10, 2).
Vec3 GameObject::TransformPoint(Vec3 local) const {
    return Position() + RotateZ(local * LossyScale(), Rotation());
}

// Takes the steps of TransformPoint back in reverse order: (10, 2) in the same example becomes (0,
// 2), (2, 0), then (1, 0). An axis with zero scale gives 0.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec3 v = RotateZ(world - Position(), -Rotation());
    Vec3 scale = LossyScale();
    return {DivideOrZero(v.x, scale.x), DivideOrZero(v.y, scale.y), DivideOrZero(v.z, scale.z)};
}

// The owner is set and the list filled before the component is created, so its creation code can
// already find both. The parameter holds its own reference, which keeps the component alive
// through these calls.
void GameObject::Attach(std::shared_ptr<Component> component) {
    ComponentAccess::SetObject(*component, this);
    components_.push_back(component);
    if (IsGone()) {
        // The caller gets a reference that stays valid, to a dead component.
        if (destroyed_) LogDestroyedCall(*this, "AddComponent");
        ComponentAccess::MarkDestroyed(*component, nullptr);
        return;
    }
    if (template_) return;
    Runtime::Current().impl().components.Add(*component);
    ComponentAccess::Create(*component);
    ComponentAccess::Activate(*component);
}

void GameObject::VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    // Walks a copy of each child list, so a visit may change the tree.
    struct Walker {
        bool includeInactive;
        const std::function<bool(const GameObject&)>& visit;
        bool Walk(const GameObject& o) const {
            // Skipping here drops the whole subtree, since nothing below an inactive object is
            // effectively active. It returns true so that the walk goes on with the siblings;
            // false ends it at every level.
            if (!includeInactive && !o.ActiveInHierarchy()) return true;
            if (!visit(o)) return false;
            auto children = o.children_;
            for (auto& child : children)
                if (!Walk(*child)) return false;
            return true;
        }
    };
    Walker{includeInactive, visit}.Walk(*this);
}

void GameObject::DontDestroyOnLoad() {
    if (destroyed_) return LogDestroyedCall(*this, "DontDestroyOnLoad");
    if (template_ || dying_) return;
    // Only top objects stand in a scene's list, so the move starts from the root and takes the
    // whole tree along.
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    Scene& persistent = Runtime::Current().impl().scenes.Persistent();
    // Leaves a tree that is already there in its place in the list.
    if (root->scene_ == &persistent) return;
    ObjectAccess::AddRoot(persistent, ObjectAccess::Detach(*root));
}

bool GameObject::SurvivesSceneLoads() const {
    return !destroyed_ && scene_ && scene_->persistent_;
}

void Destroy(GameObject& object) {
    Runtime::Current().impl().destroyer.DestroyNow(object);
}

void Destroy(GameObject& object, float delaySeconds) {
    auto& impl = Runtime::Current().impl();
    // The due time is on the scaled clock: a delay of 2 asked for at 10 falls due at 12, which
    // takes 4 real seconds at time scale 0.5 and does not come while the scale is 0.
    impl.destroyer.DestroyLater(object, impl.time.timeSinceStart + delaySeconds);
}

void Destroy(Component& component) {
    Runtime::Current().impl().destroyer.DestroyNow(component);
}

}  // namespace Engine
