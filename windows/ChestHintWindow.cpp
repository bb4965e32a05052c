/*
 * Shows how many stars the chest still needs and closes on OK. The number is worked out at each
 * Show and does not follow changes while the window is open.
 */
#include "windows/ChestHintWindow.h"

#include <algorithm>

#include "state/chests/ChestsController.h"
#include "state/locale/LocaleController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

void ChestHintWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(starsLeftText, okButton); }

void ChestHintWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(okButton, *this, &ChestHintWindow::Close);
}

void ChestHintWindow::Close() {
    if (auto* controller = Controller()) controller->Hide();
}

void ChestHintWindow::Show() {
    const auto* chests = State::ChestsController::Instance();
    // With 20 stars required and 14 received this gives 6; with 23 received it gives 0 instead of
    // -3.
    const int left = std::max(0, chests->StarsReq() - chests->RecivedStars());
    if (auto* text = starsLeftText.Get())
        text->SetText(Quenzal::State::LocaleController::Instance()->TransFormat("windows/chest_hint/stars_left", left));
    GameWindow::Show();
}

}  // namespace Velmoran::Game::UI
