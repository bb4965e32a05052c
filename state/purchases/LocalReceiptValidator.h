#pragma once
#include <optional>
#include <string>

#include "platform/store/IReceiptValidator.h"
#include "state/SaveWriter.h"

namespace Velmoran::State {

// Signs the local store's receipts and checks them: an HMAC-SHA256 over the
// receipt's payload under a key made for this install and kept in the data
// folder, readable by the owner only. A receipt passes when its signature
// matches and its payload names exactly the transaction and the product.
class LocalReceiptValidator final : public Engine::IReceiptValidator {
public:
    // The key of `keyFile` in the data folder; when there is none, a new one,
    // handed to `writer` for the file (the main thread never waits for the
    // disk). Nothing (logged) when it can be neither read nor made.
    static std::optional<LocalReceiptValidator> Open(const std::string& keyFile, Quenzal::State::SaveWriter& writer);

    std::string Sign(const std::string& payload) const;
    bool Validate(const Engine::StoreTransaction& transaction) const override;

private:
    explicit LocalReceiptValidator(std::string key) : key_(std::move(key)) {}

    std::string key_;
};

}  // namespace Velmoran::State
