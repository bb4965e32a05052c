/*
 * Turns the two answers of the rating prompt into calls on the rating controller: go to the
 * market, or never show the prompt again. Both close the window first.
 */
#include "windows/RateUsWindow.h"

#include "state/rateus/RateUsController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

using State::RateUsController;

void RateUsWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(OKButton, neverButton); }

void RateUsWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(OKButton, *this, &RateUsWindow::OnOkButtonClick);
    BindClick(neverButton, *this, &RateUsWindow::OnNeverButtonClick);
}

void RateUsWindow::OnOkButtonClick() {
    Close();
    RateUsController::Instance()->GoToMarket();
}

void RateUsWindow::OnNeverButtonClick() {
    Close();
    RateUsController::Instance()->NeverShowPopupAgain();
}

void RateUsWindow::Close() {
    // Without a controller nothing is hidden, but the player's answer is still passed on.
    if (auto* controller = Controller()) controller->Hide();
}

}  // namespace Velmoran::Game::UI
