#pragma once
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Quenzal::Events {

// The object that subscribed, stored beside its action. The bus never calls
// it; after a scene load it only asks whether it is a scene component that the
// engine has destroyed.
class Watcher {
public:
    template <class W>
    static Watcher Of(W* watcher) {
        Watcher w{std::type_index(typeid(W))};
        if constexpr (std::is_polymorphic_v<W>) w.type_ = std::type_index(typeid(*watcher));
        if (Engine::Component* component = AsComponent(watcher)) {
            w.isComponent_ = true;
            w.component_ = component->weak_from_this().lock();
        }
        return w;
    }

    bool IsComponent() const { return isComponent_; }
    // A disabled or inactive component is not destroyed; a plain object never is.
    bool IsDestroyedComponent() const { return isComponent_ && !component_; }
    // Null for plain objects and destroyed components.
    const Engine::Ref<Engine::Component>& Component() const { return component_; }
    // The watcher's own (most-derived) type.
    std::type_index Type() const { return type_; }

    // The scene component behind `object`, also when it is passed through a
    // base class that is not a component itself; null for plain objects.
    template <class W>
    static Engine::Component* AsComponent(W* object) {
        if constexpr (std::is_base_of_v<Engine::Component, W>)
            return object;
        else if constexpr (std::is_polymorphic_v<W>)
            return dynamic_cast<Engine::Component*>(object);
        else
            return nullptr;
    }

private:
    explicit Watcher(std::type_index type) : type_(type) {}

    std::type_index type_;
    bool isComponent_ = false;
    Engine::Ref<Engine::Component> component_;
};

}  // namespace Quenzal::Events
