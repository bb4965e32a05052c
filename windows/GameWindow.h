#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "presentation/windows/WindowController.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowController;

// Base of the game's window components. Each sits on the root of its
// template beside its WindowController, which it takes from its own object
// when created; its show operation fills the window and ends with the
// controller's Show(). Closing goes through the controller's Hide().
template <class Derived>
class GameWindow : public Engine::ClonableComponent<Derived> {
public:
    WindowController* Controller() const { return controller_.Get(); }
    void Show() {
        if (auto* controller = controller_.Get()) controller->Show();
    }

protected:
    void OnCreate() override { controller_ = this->Object().template GetComponent<WindowController>(); }

    Engine::Ref<WindowController> controller_;
};

}  // namespace Velmoran::Game::UI
