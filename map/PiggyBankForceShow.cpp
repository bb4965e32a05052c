/*
 * Opens the piggy bank window during the map's start when a forced showing is due, and holds the
 * chain until the window hides. When a condition fails, the routine ends at once.
 */
#include "map/PiggyBankForceShow.h"

#include <memory>

#include "presentation/windows/WindowManager.h"
#include "state/piggybank/PiggyBankController.h"
#include "windows/WaitUntilWindowHide.h"
#include "windows/piggybank/PiggyBankWindow.h"

namespace Velmoran::Game::Map {

using Quenzal::Common::UI::WindowManager;
using State::PiggyBankController;

Engine::Routine TryForceShowPiggyBank() {
    auto* bank = PiggyBankController::Instance();
    if (!bank || WindowManager::Instance().HasWindows() || !PiggyBankController::IsAvailableToPurchase()) co_return;
    // The full check is asked only when the can-buy check says no.
    if (!bank->CheckForceShowCanBuy() && !bank->CheckForceShowFull()) co_return;
    // Created before the request, so that the wait is in place when the window is asked for.
    auto hidden = Game::UI::WaitUntilWindowHide::ForRequest(Quenzal::Common::UI::WindowType::PiggyBankWindow);
    WindowManager::ShowWindow<Game::UI::PiggyBankWindow>([](Game::UI::PiggyBankWindow& window) { window.Show(); });
    co_await hidden;
}

}  // namespace Velmoran::Game::Map
