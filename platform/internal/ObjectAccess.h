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

    // After a change that may have turned the tree's effective active flag
    // (which was `wasActive`): the activation or deactivation walk below.
    static void TellActivityChange(GameObject& root, bool wasActive);
    // After the tree's effective active flag turned on: OnActivated on every
    // enabled component now active in hierarchy.
    static void ActivateTree(GameObject& root);
    // After it turned off: OnDeactivated, and the routines of every component
    // of an object now inactive in hierarchy end.
    static void DeactivateTree(GameObject& root);
    // A new (cloned) tree enters its scene: each component, parents first, is
    // listed and runs OnCreate, then OnActivated when active.
    static void StartTree(GameObject& root);

private:
    // Scene and template flag of a whole tree.
    static void SetPlace(GameObject& root, Scene* scene, bool isTemplate);
};

}  // namespace Engine
