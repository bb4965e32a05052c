/*
 * Holds two currency counts and passes gains and costs along one path. AddBalance and SubBalance
 * work out a full new pair, and the UpdateBalance that takes it clamps, stores, fires
 * Balance_Change and asks for a save. PostLocalLoad relies on a flag that Load fills, so with a
 * saved game it has to follow Load.
 */
#include "state/balance/BalanceController.h"

#include "core/utils/Saturating.h"
#include "events/EventManager.h"
#include "events/records/EconomyEvents.h"
#include "state/GameState.h"
#include "state/DefsController.h"

namespace Velmoran::State {

using Common::PriceInfo;
using Quenzal::Events::EventManager;

void BalanceController::Load(pugi::xml_node node) {
    state_.Load(node);
    UpdateBalance();
}

void BalanceController::PostLocalLoad() {
    StateController::PostLocalLoad();
    ApplyStartBalance();
}

void BalanceController::Save(pugi::xml_node elem) { state_.Save(elem); }

// Per currency within [0, INT_MAX]: a large win never wraps a balance.
void BalanceController::AddBalance(const PriceInfo& value) {
    const PriceInfo balance = GetBalance();
    UpdateBalance(PriceInfo(Quenzal::Utils::AddToCount(balance.SoftCurrency(), value.SoftCurrency()),
                            Quenzal::Utils::AddToCount(balance.HardCurrency(), value.HardCurrency())));
}

void BalanceController::SubBalance(const PriceInfo& value) {
    const PriceInfo balance = GetBalance();
    // Each amount is widened to 64 bits before the minus, because negating the lowest int would
    // overflow.
    UpdateBalance(PriceInfo(Quenzal::Utils::AddToCount(balance.SoftCurrency(), -std::int64_t{value.SoftCurrency()}),
                            Quenzal::Utils::AddToCount(balance.HardCurrency(), -std::int64_t{value.HardCurrency()})));
}

void BalanceController::UpdateBalance(const PriceInfo& newBalance) {
    SetBalance(newBalance.Max(0, 0));
    UpdateBalance();
    Owner().Save();
}

void BalanceController::UpdateBalance() { EventManager::Fire(Tovask::Events::Balance_Change{GetBalance()}); }

bool BalanceController::IsEnough(const PriceInfo& price) const {
    if (GetBalance().IsEnough(price)) return true;
    EventManager::Fire(Tovask::Events::NotEnoughBalance{});
    return false;
}

void BalanceController::SetBalance(const PriceInfo& value) {
    state_.SoftCurrency = value.SoftCurrency();
    state_.HardCurrency = value.HardCurrency();
}

void BalanceController::ApplyStartBalance() {
    if (state_.StartBalanceApplied) return;
    // Set before AddBalance, which asks for a save itself: a save holding the granted currency
    // with the flag still false would grant it again on the next start.
    state_.StartBalanceApplied = true;
    const DefsController* defs = DefsController::Instance();
    AddBalance(defs ? defs->Common().StartBalance : PriceInfo::Zero());
}

}  // namespace Velmoran::State
