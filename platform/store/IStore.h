#pragma once
#include <string>
#include <vector>

#include "platform/store/IStoreListener.h"
#include "platform/store/StoreProduct.h"
#include "platform/store/StoreTransaction.h"

namespace Engine {

// A store of real-money products. The game hands it its products and a
// listener; the store answers through the listener: initialised or failed,
// then every paid purchase (also those of an earlier run it never heard
// finished) and every failed one.
class IStore {
public:
    virtual ~IStore() = default;
    virtual void Initialize(const std::vector<ProductDefinition>& products, IStoreListener& listener) = 0;
    // The listener is going away; the store tells it nothing more.
    virtual void RemoveListener(const IStoreListener& listener) = 0;
    // Empty until initialised.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Finishes a transaction the listener answered Pending.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // Paid transactions not yet finished.
    virtual std::vector<StoreTransaction> PendingTransactions() const = 0;
};

}  // namespace Engine
