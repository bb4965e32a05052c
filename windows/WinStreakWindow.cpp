/*
 * Moves an object found by name out of its place in the scene while the window shows, and puts it
 * back on hide or removal. Show lifts it after the base Show; the hide event or OnRemoved returns
 * it, using the refs that LiftDial saved.
 */
#include "windows/WinStreakWindow.h"

#include "events/EventManager.h"
#include "platform/SceneManager.h"
#include "presentation/windows/WindowManager.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Events::EventManager;

void WinStreakWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(okButton, *this, &WinStreakWindow::Close);
    windowHide_ = EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &WinStreakWindow::OnWindowHide);
}

void WinStreakWindow::OnRemoved() {
    ReturnDial();
    windowHide_.Reset();
}

void WinStreakWindow::Show() {
    GameWindow::Show();
    LiftDial();
}

// Under the interface parent with a canvas of its own, one order above the
// window, so the dimming does not cover it.
void WinStreakWindow::LiftDial() {
    auto* dial = Engine::FindObjectByName(DIAL_NAME);
    auto* parent = WindowManager::Instance().CurrentUIParent();
    auto* controller = Controller();
    // With _dial still set, a repeated Show stops here, so _cachedParent keeps the first parent
    // and not the lifted one.
    if (!dial || !parent || !controller || _dial) return;
    _dial = dial;
    _cachedParent = dial->Parent();
    dial->SetParent(&parent->Object(), true);
    auto& canvas = dial->AddComponent<Engine::Canvas>();
    canvas.SetOverrideSorting(true);
    const auto* own = controller->OverrideCanvas.Get();
    // A window canvas at order 10 puts the dial at 11; without one it gets 1.
    canvas.SetSortingOrder((own ? own->SortingOrder() : 0) + 1);
    liftCanvas_ = &canvas;
}

void WinStreakWindow::ReturnDial() {
    if (auto* canvas = liftCanvas_.Get()) Engine::Destroy(*canvas);
    auto* dial = _dial.Get();
    auto* parent = _cachedParent.Get();
    if (dial && parent) dial->SetParent(parent, true);
    _dial = nullptr;
    _cachedParent = nullptr;
    liftCanvas_ = nullptr;
}

// The event names its window, so another window's hide leaves the dial lifted.
void WinStreakWindow::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    if (e.Window.Get() == Controller()) ReturnDial();
}

void WinStreakWindow::Close() {
    if (auto* controller = Controller()) controller->Hide();
}

}  // namespace Velmoran::Game::UI
