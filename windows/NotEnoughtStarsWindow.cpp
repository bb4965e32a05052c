/*
 * Binds the OK button on creation to OnOk, which asks the controller to hide this window before it
 * presses the map's play button, skipping either step when its target is absent.
 */
#include "windows/NotEnoughtStarsWindow.h"

#include "state/links/Outlet.h"
#include "windows/BindClick.h"
#include "windows/links/ITaskMap.h"

namespace Velmoran::Game::UI {

void NotEnoughtStarsWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(OKButton); }

void NotEnoughtStarsWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(OKButton, *this, &NotEnoughtStarsWindow::OnOk);
}

void NotEnoughtStarsWindow::OnOk() {
    if (auto* controller = Controller()) controller->Hide();
    if (auto* map = State::Outlet<ITaskMap>::Get()) map->PressPlay();
}

}  // namespace Velmoran::Game::UI
