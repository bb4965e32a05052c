/*
 * Answers point queries by testing the components of each active object in the current runtime's
 * scenes, without a separate collider index.
 */
#include "platform/physics/Physics2D.h"

#include "platform/GameObject.h"
#include "platform/internal/SceneWalk.h"
#include "platform/physics/BoxCollider2D.h"

namespace Engine::Physics2D {

std::vector<BoxCollider2D*> OverlapPointAll(Vec2 world) {
    std::vector<BoxCollider2D*> hits;
    ForEachActiveObject([&](const GameObject& object, const WorldTransform&) {
        // Doesn't stop at the first hit, so an object with two matching colliders is listed twice.
        for (auto& component : object.Components())
            if (auto* collider = dynamic_cast<BoxCollider2D*>(component.get());
                collider && collider->Enabled() && collider->OverlapPoint(world))
                hits.push_back(collider);
    });
    return hits;
}

}  // namespace Engine::Physics2D
