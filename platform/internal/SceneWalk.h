#pragma once
// Walks over the scene trees, for the engine's own files only.
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/internal/RuntimeImpl.h"
#include "platform/render/WorldTransform.h"

namespace Engine {

// The loaded scenes in load order, then the persistent objects' scene.
std::vector<Scene*> ScenesInTreeOrder();

// visit(scene) for each scene in that order, without gathering them first.
template <class Visit>
void ForEachSceneInTreeOrder(Visit&& visit) {
    const SceneRegistry& scenes = Runtime::Current().impl().scenes;
    for (const auto& scene : scenes.LoadedList()) visit(*scene);
    visit(scenes.Persistent());
}

// Every object active in hierarchy, depth first in tree order, with its
// world transform: visit(object, transform).
template <class Visit>
void ForEachActiveObject(Visit&& visit) {
    struct Walker {
        Visit& visit;
        void Walk(const GameObject& object, const WorldTransform& parent) {
            if (!object.ActiveSelf()) return;
            const WorldTransform transform = parent.Child(object);
            visit(object, transform);
            for (auto& child : object.Children()) Walk(*child, transform);
        }
    };
    Walker walker{visit};
    ForEachSceneInTreeOrder([&walker](Scene& scene) {
        for (auto& root : scene.RootObjects()) walker.Walk(*root, WorldTransform{});
    });
}

}  // namespace Engine
