/*
 * Shows and hides the leave-the-app window by switching its own object on and off, and passes the
 * leaving on to the scenes controller.
 */
#include "map/UILeavingAppWindow.h"

#include "platform/GameObject.h"
#include "state/ScenesController.h"

namespace Velmoran::Game::Map::UI {

void UILeavingAppWindow::OnCreate() { animator_ = Object().GetComponent<Engine::Animator>(); }

void UILeavingAppWindow::Open() {
    Object().SetActive(true);
    // Without an animator the window still opens, only without its opening trigger.
    if (auto* animator = animator_.Get()) animator->SetTrigger(OPEN_TRIGGER);
}

void UILeavingAppWindow::Close() { Object().SetActive(false); }

bool UILeavingAppWindow::IsOpen() const { return Object().ActiveSelf(); }

void UILeavingAppWindow::Leave() { State::ScenesController::LeaveApplication(); }

}  // namespace Velmoran::Game::Map::UI
