#pragma once
#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class Scene;

// Tree membership and the activation walks of the object model, shared by
// GameObject, the destroyer, the cloner and the scene registry.
class ObjectAccess {
public:
    static void AddChild(GameObject& parent, std::shared_ptr<GameObject> child);
    static void AddRoot(Scene& scene, std::shared_ptr<GameObject> object);
    // Takes the object out of its parent's children or its scene's roots; the
    // returned pointer keeps it alive meanwhile.
    static std::shared_ptr<GameObject> Detach(GameObject& object);
    // Recomputes the cached active-in-hierarchy flags of `root` and its
    // subtree, after its own flag or its parent changed.
    static void RefreshActivity(GameObject& root);

    // The object and its descendants, parents before children, into `out`.
    static void Subtree(GameObject& root, std::vector<std::shared_ptr<GameObject>>& out);
    static void Subtree(GameObject& root, std::vector<GameObject*>& out);

    // Sets the object's own active flag, then the effective flags of its
    // tree and, when those turned, the activation or deactivation walk below.
    static void SetActive(GameObject& object, bool active);
    // After a change that may have turned the tree's effective active flag
    // (which was `wasActive`): the activation or deactivation walk below.
    static void TellActivityChange(GameObject& root, bool wasActive);
    // A new (cloned) tree enters its scene: each component, parents first, is
    // listed and runs OnCreate, then OnActivated when active.
    static void StartTree(GameObject& root);

private:
    // The tree listed by Subtree, after its effective active flag turned on:
    // OnActivated on every enabled component now active in hierarchy.
    static void ActivateTree(const std::vector<GameObject*>& tree);
    // After it turned off: OnDeactivated, and the routines of every component
    // of an object now inactive in hierarchy end.
    static void DeactivateTree(const std::vector<GameObject*>& tree);
    // The object's effective active flag and its components' activity, from
    // its parent's flag.
    static void RefreshOwnActivity(GameObject& object);
    // A tree whose flags are up to date for where it was takes its new place
    // (its parent is set): the subtree is walked only when its scene, its
    // template flag or its effective active flag changes, since every object
    // of a tree shares the first two and derives the third from its parent.
    static void Settle(GameObject& root, Scene* scene, bool isTemplate);
    // Scene and template flag of a whole tree.
    static void SetPlace(GameObject& root, Scene* scene, bool isTemplate);
};

}  // namespace Engine
