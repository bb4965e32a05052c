#pragma once
#include <optional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "state/links/OutletBinding.h"

namespace Velmoran::State {

// Holds a scene component bound to Outlet<I> while the component's object
// lives: whoever binds it adds it beside the component when the scene is built.
template <class I>
class SceneOutlet final : public Engine::Component {
public:
    void Bind(I& implementation) { binding_.emplace(implementation); }

protected:
    void OnRemoved() override { binding_.reset(); }

private:
    std::optional<OutletBinding<I>> binding_;
};

// Binds `component` to Outlet<I> until its object goes.
template <class I, class T>
void BindWhileAlive(T& component) {
    component.Object().template AddComponent<SceneOutlet<I>>().Bind(component);
}

}  // namespace Velmoran::State
