/*
 * Fills the piggy bank's window from its controller each time it is shown: texts, bar and buttons
 * follow the bank's state, then either the purchase item is set up or the buy button leads to the
 * no-connection window. The piggy bank and locale controllers must exist before Show.
 */
#include "windows/piggybank/PiggyBankWindow.h"

#include <string>

#include "presentation/windows/WindowManager.h"
#include "state/locale/LocaleController.h"
#include "state/piggybank/PiggyBankController.h"
#include "windows/BindClick.h"
#include "windows/NoInternetConnectionWindow.h"
#include "windows/widgets/DrawBarFromItsSlider.h"

namespace Velmoran::Game::UI {

using State::PiggyBankController;

// Points the copy's references at its own parts; one left out would still lead to the template's.
void PiggyBankWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(purchaseItem, infoPanel, progressMask, progressBar, message, goldValue, timeToBuy, buyBtn, infoBtn,
              continueBtn);
}

void PiggyBankWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(infoBtn, *this, &PiggyBankWindow::ToggleInfoPanel);
    BindClick(continueBtn, *this, &PiggyBankWindow::Hide);
    if (auto* bar = progressBar.Get()) Map::UI::DrawBarFromItsSlider(*bar);
}

void PiggyBankWindow::Show() {
    const auto* bank = PiggyBankController::Instance();
    const bool full = bank->IsFull();
    if (auto* text = message.Get())
        text->SetText(Quenzal::State::LocaleController::Instance()->Trans(full ? FULL_MSG_KEY : COLLECT_MSG_KEY));
    if (auto* text = goldValue.Get()) text->SetText(std::to_string(bank->CollectedGold()));
    if (auto* text = timeToBuy.Get()) text->Object().SetActive(full);
    // Exactly one of the buy and continue buttons is switched on. Between the minimum and the full
    // pot, the buy button appears together with the bar and the collect message.
    const bool canBuy = bank->CanBuy();
    if (auto* button = buyBtn.Get()) button->Object().SetActive(canBuy);
    if (auto* button = continueBtn.Get()) button->Object().SetActive(!canBuy);
    if (auto* panel = infoPanel.Get()) panel->SetActive(false);
    if (auto* mask = progressMask.Get()) mask->SetActive(!full);
    if (auto* bar = progressBar.Get(); bar && !full)
        bar->Init(bank->CollectedGold(), PiggyBankController::Info().MaxGoldCollect, true);
    auto* item = purchaseItem.Get();
    if (item && PiggyBankController::IsAvailableToPurchase() && item->Init(PiggyBankController::Info().PurchaseId)) {
        // The purchase can finish after the window is gone, so the callback holds a reference that
        // then reads null.
        Engine::Ref<PiggyBankWindow> self(this);
        item->OnPurchaseDone = [self] {
            if (auto* window = self.Get()) window->Hide();
        };
    } else if (auto* button = buyBtn.Get()) {
        // Cleared first, or each Show would add another listener and one tap would ask for the
        // window several times.
        button->RemoveAllListeners();
        button->AddListener([] {
            Quenzal::Common::UI::WindowManager::ShowWindow<NoInternetConnectionWindow>(
                [](NoInternetConnectionWindow& window) { window.Show(); });
        });
    }
    GameWindow::Show();
}

void PiggyBankWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

void PiggyBankWindow::ToggleInfoPanel() {
    if (auto* panel = infoPanel.Get()) panel->SetActive(!panel->ActiveSelf());
}

}  // namespace Velmoran::Game::UI
