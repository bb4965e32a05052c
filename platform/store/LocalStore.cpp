/*
 * Runs purchases locally and keeps the paid ones in a JSON ledger until they are confirmed.
 * InitiatePurchase leads, directly or through the player's answer, to End, which pays, defers or
 * fails the purchase. Pay records the transaction and writes the ledger before HandOver tells the
 * listener; a Complete answer removes it again through ConfirmPendingPurchase, a Pending one
 * leaves it in place. Initialize has to come first, since it fills the products and reads the
 * ledger back.
 */
#include "platform/store/LocalStore.h"

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/Debug.h"
#include "platform/Files.h"

namespace Engine {

namespace {

constexpr std::string_view kTag = "Store";

// Makes a readable text from an id, "gold_pack" becoming "gold pack"; it serves as both title and
// description.
std::string Title(const std::string& productId) {
    std::string title = productId;
    std::replace(title.begin(), title.end(), '_', ' ');
    return title;
}

}  // namespace

LocalStore::LocalStore(Options options) : options_(std::move(options)) {}

void LocalStore::Initialize(const std::vector<ProductDefinition>& products, IStoreListener& listener) {
    // Set before the availability check, so that later purchase attempts on an unavailable store
    // can still be answered.
    listener_ = &listener;
    if (!options_.available) return listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    products_.clear();
    for (const ProductDefinition& product : products)
        products_.push_back({product.id, product.type, true, product.price, Title(product.id), Title(product.id)});
    // Read before OnInitialized, so the listener can already see the earlier run's transactions in
    // PendingTransactions during that call.
    ReadLedger();
    listener.OnInitialized();
    // The loop walks a copy because a Complete answer erases from unfinished_, which would
    // invalidate the iterators.
    for (const StoreTransaction& transaction : std::vector(unfinished_)) HandOver(transaction);
}

void LocalStore::RemoveListener(const IStoreListener& listener) {
    // Removing a listener that a later Initialize has replaced leaves its successor connected.
    if (listener_ == &listener) listener_ = nullptr;
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    const StoreProduct* product = Find(productId);
    if (!options_.available || product == nullptr) {
        if (listener_)
            listener_->OnPurchaseFailed(productId, options_.available ? PurchaseFailureReason::ProductUnavailable
                                                                      : PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    // A scripted outcome takes precedence over asking the player; with neither script nor
    // confirmation the purchase succeeds at once.
    if (script_ || !options_.confirm) return End(productId, script_.value_or(Outcome::Succeed));
    // The callback holds a weak pointer because a captured this would dangle if the answer
    // outlived the store; lock fails once self_ is destroyed.
    std::weak_ptr<LocalStore*> self = self_;
    options_.confirm(*product, [self, productId](bool confirmed) {
        if (const auto store = self.lock()) (*store)->End(productId, confirmed ? Outcome::Succeed : Outcome::Cancel);
    });
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    const auto before = unfinished_.size();
    std::erase_if(unfinished_, [&](const StoreTransaction& t) { return t.transactionId == transactionId; });
    // An unknown or already finished id removes nothing and causes no file write.
    if (unfinished_.size() != before) WriteLedger();
}

void LocalStore::CompleteDeferred() {
    // The list is emptied before the first payment, so a purchase the listener defers meanwhile
    // waits for the next call instead of changing the vector being walked.
    for (const std::string& productId : std::exchange(deferred_, {})) Pay(productId);
}

const StoreProduct* LocalStore::Find(const std::string& productId) const {
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [&](const StoreProduct& product) { return product.id == productId; });
    return found == products_.end() ? nullptr : &*found;
}

void LocalStore::End(const std::string& productId, Outcome outcome) {
    switch (outcome) {
        case Outcome::Succeed: return Pay(productId);
        // Held in memory only: the listener hears nothing yet and the ledger has no entry until
        // CompleteDeferred pays it.
        case Outcome::Pending: deferred_.push_back(productId); return;
        case Outcome::Cancel:
        case Outcome::Fail:
            if (listener_)
                listener_->OnPurchaseFailed(productId, outcome == Outcome::Cancel
                                                           ? PurchaseFailureReason::UserCancelled
                                                           : PurchaseFailureReason::PaymentDeclined);
            return;
    }
}

void LocalStore::Pay(const std::string& productId) {
    const std::string id = NewTransactionId();
    unfinished_.push_back({id, productId, Receipt(id, productId)});
    // Written before the hand-over, so a crash inside the listener leaves the transaction on disk
    // for the next Initialize.
    WriteLedger();
    HandOver(unfinished_.back());
}

void LocalStore::HandOver(const StoreTransaction& transaction) {
    if (listener_ && listener_->ProcessPurchase(transaction) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(transaction.transactionId);
}

std::string LocalStore::NewTransactionId() const {
    std::random_device entropy;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string id = "local-";
    for (int i = 0; i < 24; ++i) id += "0123456789abcdef"[digit(entropy)];
    return id;
}

std::string LocalStore::Receipt(const std::string& transactionId, const std::string& productId) const {
    // The payload is serialized once, and that same text is both signed and embedded as a string.
    // Nesting it as an object could change its bytes and break the match with the signature.
    const std::string payload = nlohmann::json{{"orderId", transactionId}, {"productId", productId}}.dump();
    const std::string signature = options_.sign ? options_.sign(payload) : "";
    const nlohmann::json receipt = {{"Store", "LocalStore"},
                                    {"TransactionID", transactionId},
                                    {"Payload", {{"json", payload}, {"signature", signature}}}};
    return receipt.dump();
}

void LocalStore::ReadLedger() {
    unfinished_.clear();
    // No file simply means that nothing is pending, as on a first run.
    if (!Files::Exists(options_.ledgerFile)) return;
    try {
        for (const auto& entry : nlohmann::json::parse(Files::ReadAllText(options_.ledgerFile)))
            unfinished_.push_back({entry.at("transaction").get<std::string>(), entry.at("product").get<std::string>(),
                                   entry.at("receipt").get<std::string>()});
    } catch (const std::exception& error) {
        // Entries read before the error are dropped as well, so a damaged ledger is never handed
        // over in part. A missing key or a wrong type ends here too, since at and get throw.
        unfinished_.clear();
        Debug::Log(LogType::Error, kTag,
                   "LocalStore. The ledger '" + options_.ledgerFile + "' is unreadable, no purchase is pending: " +
                       error.what());
    }
}

void LocalStore::WriteLedger() const {
    nlohmann::json ledger = nlohmann::json::array();
    for (const StoreTransaction& t : unfinished_)
        ledger.push_back({{"transaction", t.transactionId}, {"product", t.productId}, {"receipt", t.receipt}});
    std::string error;
    // A failed write leaves unfinished_ as it is; the whole list is written each time, so the next
    // successful write catches up.
    if (!Files::ReplaceDurably(options_.ledgerFile, ledger.dump(), options_.ledgerFile + ".tmp", std::nullopt, &error))
        Debug::Log(LogType::Error, kTag, "LocalStore. The ledger could not be written: " + error);
}

}  // namespace Engine
