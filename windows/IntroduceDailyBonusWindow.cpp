/*
 * Closes the daily bonus explanation through its controller when OK is tapped; the click is bound
 * once, at creation, and Hide does nothing without a controller.
 */
#include "windows/IntroduceDailyBonusWindow.h"

#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

void IntroduceDailyBonusWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(okButton); }

void IntroduceDailyBonusWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(okButton, *this, &IntroduceDailyBonusWindow::Hide);
}

void IntroduceDailyBonusWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

}  // namespace Velmoran::Game::UI
