#include "windows/widgets/CurrentGoldText.h"

#include "events/EventManager.h"
#include "state/balance/BalanceController.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;

int CurrentGoldText::CurrentValue() const {
    const auto* balance = State::BalanceController::Instance();
    return balance ? balance->GetHardCurrency() : 0;
}

void CurrentGoldText::Listen() { EventManager::Subscribe<Tovask::Events::Balance_Change>(this, &CurrentGoldText::OnBalanceChange); }

void CurrentGoldText::StopListening() {
    if (EventManager::Exists())
        EventManager::Unsubscribe<Tovask::Events::Balance_Change>(this, &CurrentGoldText::OnBalanceChange);
}

void CurrentGoldText::OnBalanceChange(const Tovask::Events::Balance_Change& e) { CountTo(e.Balance.HardCurrency()); }

}  // namespace Velmoran::Game::UI
