/*
 * Binds the continue button to Hide on creation; Hide passes the close on to the window's
 * controller and does nothing when there is none.
 */
#include "windows/NoInternetConnectionWindow.h"

#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

void NoInternetConnectionWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(continueBtn); }

void NoInternetConnectionWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(continueBtn, *this, &NoInternetConnectionWindow::Hide);
}

void NoInternetConnectionWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

}  // namespace Velmoran::Game::UI
