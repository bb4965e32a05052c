/*
 * Runs one attempt to open the unlimited-lives offer by itself, as a routine that ends at once
 * when a condition fails. Otherwise it starts the offer's timer, requests the window and stays
 * suspended until that window hides.
 */
#include "map/UnlimitedLivesForceShow.h"

#include <memory>

#include "presentation/windows/WindowManager.h"
#include "state/unlimitedlives/UnlimitedLivesController.h"
#include "windows/WaitUntilWindowHide.h"
#include "windows/unlimitedlives/UnlimitedLivesOfferWindow.h"

namespace Velmoran::Game::Map {

using Quenzal::Common::UI::WindowManager;

Engine::Routine TryForceShowUnlimitedLives() {
    auto* offer = State::UnlimitedLivesController::Instance();
    // The order matters: TryResetOffer is called before IsSkipped is read, and a false result ends
    // the attempt there.
    if (!offer || !offer->TryResetOffer() || offer->IsSkipped() || WindowManager::Instance().HasWindows()) co_return;
    if (!offer->IsReadyToForceShowWindow()) co_return;
    offer->ActivateOfferTimer();
    // The wait is created before the window is requested and awaited only after the request.
    auto hidden = Game::UI::WaitUntilWindowHide::ForRequest(Quenzal::Common::UI::WindowType::UnlimitedLivesOfferWindow);
    WindowManager::ShowWindow<Game::UI::UnlimitedLivesOfferWindow>(
        [](Game::UI::UnlimitedLivesOfferWindow& window) { window.Show(); });
    co_await hidden;
}

}  // namespace Velmoran::Game::Map
