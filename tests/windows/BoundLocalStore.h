#pragma once
#include <optional>
#include <string>

#include "platform/store/LocalStore.h"
#include "state/links/OutletBinding.h"
#include "state/purchases/LocalReceiptValidator.h"

namespace Testing {

// The local store, selling without asking, with receipts signed by the
// install's key, bound as the game's store and receipt validator.
struct BoundLocalStore {
    std::optional<Velmoran::State::LocalReceiptValidator> validator =
        Velmoran::State::LocalReceiptValidator::Open("store_receipt.key");
    Engine::LocalStore store{{.available = true,
                              .ledgerFile = "store_ledger.json",
                              .sign = [this](const std::string& payload) { return validator->Sign(payload); },
                              .confirm = {}}};
    Velmoran::State::OutletBinding<Engine::IStore> storeBinding{store};
    Velmoran::State::OutletBinding<Engine::IReceiptValidator> validatorBinding{*validator};
};

}  // namespace Testing
