#pragma once
#include "state/StateController.h"
#include "state/balance/State.h"
#include "common/PriceInfo.h"

namespace Velmoran::State {

// The player's soft and hard currency (save key "balance"); the hard one is
// the gold the game shows. Every change keeps both at zero or above, fires
// Balance_Change and saves; the start balance of the definitions is granted
// once, on the first start.
//
//   auto* balance = BalanceController::Instance();
//   if (balance->IsEnough(price)) balance->SubBalance(price);
class BalanceController : public Quenzal::State::StateController<BalanceController> {
public:
    using StateController::StateController;

    // Reads the element, then announces the loaded balance.
    void Load(pugi::xml_node node) override;
    // Grants the start balance unless the save says it was granted.
    void PostLocalLoad() override;
    void Save(pugi::xml_node elem) override;

    // A copy: changing it changes nothing.
    Common::PriceInfo GetBalance() const { return state_.Price(); }
    int GetSoftCurrency() const { return state_.SoftCurrency; }
    int GetHardCurrency() const { return state_.HardCurrency; }

    void AddBalance(const Common::PriceInfo& value);
    // No check that the balance covers it: callers ask IsEnough first.
    void SubBalance(const Common::PriceInfo& value);
    // Each currency raised to 0 when below, stored, announced and saved.
    void UpdateBalance(const Common::PriceInfo& newBalance);
    // Announces the current balance again; no save.
    void UpdateBalance();
    // Each currency covers the price's; otherwise fires NotEnoughBalance.
    bool IsEnough(const Common::PriceInfo& price) const;

    // Store as given: no clamp, event or save.
    void SetBalance(const Common::PriceInfo& value);
    void SetSoftCurrency(int value) { state_.SoftCurrency = value; }
    void SetHardCurrency(int value) { state_.HardCurrency = value; }

    void ApplyStartBalance();

private:
    Balance::State state_;
};

}  // namespace Velmoran::State
