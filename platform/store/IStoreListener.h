#pragma once
#include <string>
#include <string_view>

#include "platform/store/StoreTransaction.h"

namespace Engine {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

// The listener's answer to a purchase: Complete lets the store finish the
// transaction; Pending keeps it open, so the store hands it over again
// (at the next initialisation) until the game finishes it
// (IStore::ConfirmPendingPurchase).
enum class PurchaseProcessingResult { Complete, Pending };

std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

// What a store tells the game, always on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreTransaction& transaction) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

}  // namespace Engine
