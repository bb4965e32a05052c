/*
 * Keeps the map button in step with the piggy bank. GetState derives one state from the
 * controller, and ChangeState turns it into visibility, gold text and animation, once at set-up
 * and again on each PiggyBankChange. A tap opens the bank's window or the no-connection notice.
 */
#include "map/PiggyBankButton.h"

#include <string>

#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/piggybank/PiggyBankController.h"
#include "windows/NoInternetConnectionWindow.h"
#include "windows/piggybank/PiggyBankWindow.h"

namespace Velmoran::Game::Rewards {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Events::EventManager;
using Velmoran::State::PiggyBankController;

void PiggyBankButton::RemapAfterClone(const Engine::CloneMap& map) {
    MapRewardsButtonsImplementation::RemapAfterClone(map);
    // Points the clone's label reference at its own copy instead of the template's.
    map.Remap(goldValue);
}

// The order decides: a missing, inactive or empty bank is DISABLED before anything else is asked,
// and a full one is FULL whether or not CanBuy holds.
PiggyBankButton::State PiggyBankButton::GetState() {
    const auto* bank = PiggyBankController::Instance();
    if (!bank || !bank->IsActive() || bank->CollectedGold() <= 0) return State::DISABLED;
    if (bank->IsFull()) return State::FULL;
    return bank->CanBuy() ? State::READY_TO_BUY : State::COLLECTING;
}

void PiggyBankButton::OnButtonInit() {
    ChangeState();
    piggyBankChange_ =
        EventManager::Subscribe<Tovask::Events::PiggyBankChange>(this, &PiggyBankButton::OnPiggyBankChange);
}

void PiggyBankButton::OnRemoved() {
    piggyBankChange_.Reset();
    MapRewardsButtonsImplementation::OnRemoved();
}

void PiggyBankButton::OnPiggyBankChange(const Tovask::Events::PiggyBankChange&) { ChangeState(); }

void PiggyBankButton::ChangeState() {
    curState_ = GetState();
    if (curState_ == State::DISABLED) {
        ActiveButton(false);
        DisableReadyButtonAndTimer(false);
        SetShine(false);
        return;
    }
    // Not null here, since GetState answers DISABLED without a controller.
    const auto* bank = PiggyBankController::Instance();
    ActiveButton(true);
    SetActiveButtonElements(curState_ == State::FULL);
    if (auto* label = goldValue.Get()) label->SetText(std::to_string(bank->CollectedGold()));
    if (curState_ == State::COLLECTING) {
        SetShine(false);
        PlayActivateAnimation();
    } else {
        // READY_TO_BUY and FULL share this animation; its argument is true until the player has
        // opened the bank.
        PlayReadyAnimation(!bank->WasOpenedByUser());
    }
}

// The handler does not redraw the button itself; its look follows with the next PiggyBankChange.
void PiggyBankButton::OnButtonClick() {
    if (!PiggyBankController::IsAvailableToPurchase()) {
        WindowManager::ShowWindow<UI::NoInternetConnectionWindow>(
            [](UI::NoInternetConnectionWindow& window) { window.Show(); });
        return;
    }
    PiggyBankController::Instance()->SetOpenedByUser();
    WindowManager::ShowWindow<UI::PiggyBankWindow>([](UI::PiggyBankWindow& window) { window.Show(); });
}

}  // namespace Velmoran::Game::Rewards
