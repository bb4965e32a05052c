/*
 * Starts the piggy bank's introduction only while its product can be bought, and opens the window
 * by class name.
 */
#include "map/tutorials/IntroducePiggyBankTutorial.h"

#include "presentation/windows/WindowManager.h"
#include "state/piggybank/PiggyBankController.h"
#include "state/purchases/PurchasesController.h"

namespace Velmoran::Game::Tutorial {

bool IntroducePiggyBankTutorial::TryBeginTutorial() {
    const std::string& product = State::PiggyBankController::Info().PurchaseId;
    // The store is asked first; when it cannot sell the product, the base's TryBeginTutorial is
    // not called at all.
    return State::PurchasesController::Instance()->IsAvailableToPurchase(product) && WindowIntroduction::TryBeginTutorial();
}

void IntroducePiggyBankTutorial::OpenWindow() {
    Quenzal::Common::UI::WindowManager::ShowWindow(WINDOW_CLASS, FinishWindow());
}

}  // namespace Velmoran::Game::Tutorial
