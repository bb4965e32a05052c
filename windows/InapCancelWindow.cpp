/*
 * Binds the button, after the base class's own creation, to a Hide that goes through the
 * controller and does nothing without one.
 */
#include "windows/InapCancelWindow.h"

#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

void InapCancelWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(okButton); }

void InapCancelWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(okButton, *this, &InapCancelWindow::Hide);
}

void InapCancelWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

}  // namespace Velmoran::Game::UI
