#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace Velmoran::Game::UI {

// A tap on the button of the view's own object raises the view's `Clicked`
// with the view, for as long as the view lives.
template <class View>
void RaiseClickedOnTap(View& view) {
    auto* button = view.Object().template GetComponent<Engine::Button>();
    if (!button) return;
    Engine::Ref<View> self(&view);
    button->AddListener([self] {
        if (auto* v = self.Get(); v && v->Clicked) v->Clicked(*v);
    });
}

}  // namespace Velmoran::Game::UI
