#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace Engine {

// Copies an object tree for Instantiate: objects with their names, flags and
// local transforms; components through Component::Clone, then
// RemapAfterClone on every copy once the whole tree exists.
class ObjectCloner final : public CloneMap {
public:
    // Instantiate: the copy joins `parent` (or the top of the scene being
    // filled) and starts its components.
    static std::shared_ptr<GameObject> Instantiate(const GameObject& original, GameObject* parent,
                                                   const Vec3* position);
    // The unattached copy of `original`'s tree.
    std::shared_ptr<GameObject> Clone(const GameObject& original);

    GameObject* Find(const GameObject* original) const override;
    Component* Find(const Component* original) const override;

private:
    std::shared_ptr<GameObject> CopyTree(const GameObject& original);
    void CopyComponents(const GameObject& original, GameObject& copy);

    // Original to copy, in copying order while the tree is copied and sorted
    // by original for the lookups after: a copy costs no node per entry.
    std::vector<std::pair<const GameObject*, GameObject*>> objects_;
    std::vector<std::pair<const Component*, Component*>> components_;
    std::vector<Component*> copies_;
};

}  // namespace Engine
