#include "windows/WaitUntilWindowHide.h"

#include "events/EventManager.h"
#include "presentation/windows/WindowController.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;
using Quenzal::Events::Window_Hide;

WaitUntilWindowHide::WaitUntilWindowHide(Quenzal::Common::UI::WindowType windowType) : windowType_(windowType) {
    EventManager::Subscribe<Window_Hide>(this, &WaitUntilWindowHide::OnWindowHide);
}

WaitUntilWindowHide::~WaitUntilWindowHide() {
    EventManager::Unsubscribe<Window_Hide>(this, &WaitUntilWindowHide::OnWindowHide);
}

void WaitUntilWindowHide::OnWindowHide(const Window_Hide& e) {
    if (auto* window = e.Window.Get(); window && window->Type == windowType_) hidden_ = true;
}

}  // namespace Velmoran::Game::UI
