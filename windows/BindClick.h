#pragma once
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace Velmoran::Game::UI {

// Runs `action` on `owner` when the button is clicked, for as long as the
// owner lives:  BindClick(_okButton, *this, &StartLevelWindow::OnPlay);
template <class Owner>
void BindClick(const Engine::Ref<Engine::Button>& button, Owner& owner, void (Owner::*action)()) {
    auto* b = button.Get();
    if (!b) return;
    Engine::Ref<Owner> self(&owner);
    b->AddListener([self, action] {
        if (auto* o = self.Get()) (o->*action)();
    });
}

}  // namespace Velmoran::Game::UI
