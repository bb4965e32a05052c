#pragma once
#include <functional>
#include <vector>

#include "core/instances/SceneInstance.h"
#include "core/pools/CloneComponent.h"
#include "core/pools/FindSceneFactory.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/TypeName.h"
#include "platform/Vector.h"

namespace Tovask::CommonCore {

// Makes scene objects by copying the first of its templates that a selector
// passes; no keys, no stock. The scene holds one concrete factory per T and
// the class-level operations reach it through the scene's single instance.
template <class T>
class BaseFactory : public SceneInstance<BaseFactory<T>> {
    using Singleton = SceneInstance<BaseFactory<T>>;

public:
    using Selector = std::function<bool(T&)>;

    // A new copy, with no parent, of the first live template that passes.
    // Null, with an engine error unless `failSilent`, when none passes.
    T* Create(const Selector& selector, bool failSilent) {
        for (const auto& entry : Templates()) {
            T* templ = entry.Get();
            if (templ && selector(*templ)) return CloneComponent(*templ);
        }
        if (!failSilent) Engine::Debug::LogError("Can't create " + Engine::TypeName<T>());
        return nullptr;
    }

    // The copy goes under `parent` keeping its local values, when a parent is given.
    static T* Create(const Selector& selector, Engine::GameObject* parent, bool failSilent) {
        T* copy = CreateInScene(selector, failSilent);
        if (copy && parent) copy->Object().SetParent(parent, false);
        return copy;
    }
    // The copy is moved to world position `pos`.
    static T* Create(const Selector& selector, Engine::Vec3 pos, bool failSilent) {
        return Create(selector, nullptr, pos, failSilent);
    }
    static T* Create(const Selector& selector, Engine::GameObject* parent, Engine::Vec3 pos, bool failSilent) {
        T* copy = Create(selector, parent, failSilent);
        if (copy) copy->Object().SetPosition(pos);
        return copy;
    }

protected:
    // The templates, in the order in which they are tried.
    virtual std::vector<Engine::Ref<T>> Templates() const = 0;

private:
    static T* CreateInScene(const Selector& selector, bool failSilent) {
        auto* factory = FindSceneFactory<Singleton, T>();
        return factory ? factory->Create(selector, failSilent) : nullptr;
    }
};

}  // namespace Tovask::CommonCore
