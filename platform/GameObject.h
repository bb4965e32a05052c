#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

class Scene;

// A named node of the scene tree holding components. Objects either live in a
// scene (created at any time into the active scene, or under a parent) or are
// templates, which sit outside every scene and are only copied.
//
// Objects are shared-owned (by their scene or parent, and by whoever keeps a
// std::shared_ptr); Destroy sets a flag and detaches, so a destroyed object is
// never freed under a holder's feet. Calls that change a destroyed object
// (SetParent, SetActive, AddComponent, DontDestroyOnLoad) are no-ops that log
// an engine error; queries answer as for an empty, inactive, detached object.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // A new active object in the active scene (during a scene build, in the
    // scene being built), or under parent when given; under a template parent
    // it becomes part of that template.
    static std::shared_ptr<GameObject> Create(std::string name, GameObject* parent = nullptr);
    // A new template object outside every scene (see Resources::RegisterTemplate).
    static std::shared_ptr<GameObject> CreateTemplate(std::string name);
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { DrawnChanges::Set(name_, std::move(name), activeInHierarchy_); }
    bool IsDestroyed() const { return destroyed_; }
    bool IsTemplate() const { return template_; }
    Scene* GetScene() const;  // null for templates and destroyed objects

    // Tree. A null parent moves the object to the top of its scene.
    GameObject* Parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    void SetAsLastSibling();
    // Place among the siblings (the top objects of the scene for a top
    // object); later siblings draw and take pointer hits above earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the list
    GameObject* FindChild(std::string_view name) const;  // direct children only

    // Own flag and the effective one (own flag of this and every ancestor).
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return !destroyed_ && activeInHierarchy_; }
    void SetActive(bool active);

    // The layer (0 to 31) cameras pick what they draw by (see Camera's
    // culling mask); its own, not passed to its children. Out of range: logged, left as it was.
    static constexpr int kLayerCount = 32;
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // Transform: local values relative to the parent; world values composed up the tree.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { DrawnChanges::Set(localPosition_, p, activeInHierarchy_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { DrawnChanges::Set(localScale_, s, activeInHierarchy_); }
    float LocalRotation() const { return localRotation_; }  // degrees around z
    void SetLocalRotation(float degrees) { DrawnChanges::Set(localRotation_, degrees, activeInHierarchy_); }
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;  // world degrees around z, not wrapped
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;  // the product of the scales up the tree
    // A point of this object's local space in world space, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. AddComponent runs OnCreate (and OnActivated when active) inside
    // the call; on a template it only attaches the component.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<Component&>(*c).TakeStepsOf<T>();
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    // First component of type T (or derived from it) on this object, enabled or not.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get()); p && !c->IsDestroyed()) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get()); p && !c->IsDestroyed()) out.push_back(p);
        return out;
    }
    // Depth-first over this object and its descendants, inactive ones included
    // unless includeInactive is false.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& o) {
            if (!found) found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const GameObject& o) {
            for (auto* p : o.GetComponents<T>()) out.push_back(p);
            return true;
        });
        return out;
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // Keeps this object's whole tree (from its top-level object) alive across
    // single scene loads, in the scene "DontDestroyOnLoad".
    void DontDestroyOnLoad();
    bool SurvivesSceneLoads() const;

private:
    friend class Component;
    friend class Scene;
    friend class Runtime;
    friend class ObjectAccess;
    friend class Destroyer;
    friend class ObjectCloner;

    explicit GameObject(std::string name);
    void Attach(std::shared_ptr<Component> component);
    // SetParent's move in the tree, local values kept. Gives the object's
    // only holder when nothing else holds it now (a template part moved to
    // the top), for the caller to keep while it still works on it.
    [[nodiscard]] std::shared_ptr<GameObject> MoveUnder(GameObject* parent);
    // visit returns false to stop the walk.
    void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    // Destroyed, or being destroyed right now.
    bool IsGone() const { return destroyed_ || dying_; }
    std::vector<std::shared_ptr<GameObject>>* SiblingList() const;

    std::string name_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    int layer_ = 0;
    bool active_ = true;
    // Its own flag and every ancestor's, kept up to date by SetActive and by
    // every move in the tree, so the frame's walks need not climb the tree.
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool dying_ = false;  // inside Destroy, before the flag is set
    bool template_ = false;
};

// Destroys the object and its subtree at once: OnDeactivated runs on every
// activated component of the tree, then OnRemoved on every component, inside
// the call; then the objects detach and every Ref to them reads null.
// Destroying what is already destroyed does nothing.
void Destroy(GameObject& object);
// Destroys after `delaySeconds` of game (scaled) time, in the frame loop's
// phase of due destructions (after the end-of-frame waits).
void Destroy(GameObject& object, float delaySeconds);
void Destroy(Component& component);

// Deep copy of an object tree (a template or a scene object) into the active
// scene, or under parent. Components copy themselves through Clone; the copy
// runs OnCreate/OnActivated; a copy of an inactive original stays inactive.
// The copy keeps the original's name. A destroyed original gives null and an
// engine error; `position` is the copy's world position.
std::shared_ptr<GameObject> Instantiate(const GameObject& original, GameObject* parent = nullptr);
std::shared_ptr<GameObject> Instantiate(const GameObject& original, GameObject* parent, Vec3 position);

}  // namespace Engine
