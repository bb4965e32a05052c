#pragma once
#include <optional>
#include <string>

#include "platform/store/LocalStore.h"
#include "state/links/OutletBinding.h"
#include "state/purchases/LocalReceiptValidator.h"

namespace Testing {

// A development store that sells every product, its receipts signed and
// checked with a key in the test's data folder, bound to the outlets for a
// test's life, as the game binds them.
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
