#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/IStore.h"

namespace Engine {

// The store of a machine without a real one. Available, it sells every
// product it is given at the given list price, once the player confirms the
// purchase (or as a test scripts it), and signs each receipt with the
// signer it was made with. Unavailable (a release build), its
// initialisation fails. Paid transactions stay in a ledger file of the data
// folder until the game finishes them, and are handed over again at the
// next initialisation, as a real store does after a crash.
class LocalStore final : public IStore {
public:
    // How a purchase ends when a test decides instead of the player.
    enum class Outcome { Succeed, Cancel, Fail, Pending };
    using Signer = std::function<std::string(const std::string& payload)>;
    using Answer = std::function<void(bool confirmed)>;
    // Asks the player whether to buy the product; the answer may come later.
    using Confirmation = std::function<void(const StoreProduct& product, Answer answer)>;

    struct Options {
        bool available = false;
        std::string ledgerFile;
        Signer sign;
        Confirmation confirm;
    };

    explicit LocalStore(Options options);

    void Initialize(const std::vector<ProductDefinition>& products, IStoreListener& listener) override;
    void RemoveListener(const IStoreListener& listener) override;
    const std::vector<StoreProduct>& Products() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    std::vector<StoreTransaction> PendingTransactions() const override { return unfinished_; }

    // Every later purchase ends so, without asking the player.
    void Script(Outcome outcome) { script_ = outcome; }
    // The purchases left waiting for approval are paid now and handed over.
    void CompleteDeferred();

private:
    const StoreProduct* Find(const std::string& productId) const;
    void End(const std::string& productId, Outcome outcome);
    void Pay(const std::string& productId);
    void HandOver(const StoreTransaction& transaction);
    std::string NewTransactionId() const;
    std::string Receipt(const std::string& transactionId, const std::string& productId) const;
    void ReadLedger();
    void WriteLedger() const;

    Options options_;
    std::optional<Outcome> script_;
    std::vector<StoreProduct> products_;
    std::vector<StoreTransaction> unfinished_;
    std::vector<std::string> deferred_;
    IStoreListener* listener_ = nullptr;
    // Answers given after the store is gone are dropped.
    std::shared_ptr<LocalStore*> self_ = std::make_shared<LocalStore*>(this);
};

}  // namespace Engine
