/*
 * Sets up the local store and, where the receipt key opens, the validator that signs for it. A
 * purchase is confirmed in a window and then signed through the lambda.
 */
#include "game/GameStore.h"

#include "presentation/windows/WindowManager.h"
#include "windows/LocalStoreConfirmWindow.h"

namespace Velmoran {

namespace {

constexpr const char* kKeyFile = "store_receipt.key";
constexpr const char* kLedgerFile = "store_ledger.json";

void Confirm(const Engine::StoreProduct& product, Engine::LocalStore::Answer answer) {
    Quenzal::Common::UI::WindowManager::ShowWindow<Game::UI::LocalStoreConfirmWindow>(
        [title = product.localizedTitle, price = product.localizedPrice,
         answer = std::move(answer)](Game::UI::LocalStoreConfirmWindow& window) { window.Show(title, price, answer); });
}

}  // namespace

// The lambda reads `validator_` through `this` at each signing. `validator_` is declared before
// `store_`, so it is built first and destroyed after it.
GameStore::GameStore(bool sells, Quenzal::State::SaveWriter& writer)
    : validator_(State::LocalReceiptValidator::Open(kKeyFile, writer)),
      store_({.available = sells,
              .ledgerFile = kLedgerFile,
              .sign = [this](const std::string& payload) { return validator_ ? validator_->Sign(payload) : ""; },
              .confirm = Confirm}) {
    // Without a validator this binding stays empty.
    if (validator_) validatorBinding_.emplace(*validator_);
}

}  // namespace Velmoran
