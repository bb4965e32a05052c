#pragma once
#include <optional>
#include <string>

#include "platform/store/LocalStore.h"
#include "state/SaveWriter.h"
#include "state/links/OutletBinding.h"
#include "state/purchases/LocalReceiptValidator.h"

namespace Testing {

// The local store, bound to its outlets with its receipt validator, that
// sells without asking the player.
struct SellingStore {
    // Writes a new key, and waits for it at the end.
    Quenzal::State::SaveWriter keyWriter;
    std::optional<Velmoran::State::LocalReceiptValidator> validator =
        Velmoran::State::LocalReceiptValidator::Open("store_receipt.key", keyWriter);
    Engine::LocalStore store{{.available = true,
                              .ledgerFile = "store_ledger.json",
                              .sign = [this](const std::string& payload) { return validator->Sign(payload); },
                              .confirm = {}}};
    Velmoran::State::OutletBinding<Engine::IStore> storeBinding{store};
    Velmoran::State::OutletBinding<Engine::IReceiptValidator> validatorBinding{*validator};
};

}  // namespace Testing
