#pragma once
#include "platform/store/StoreProduct.h"
#include "platform/store/StoreTransaction.h"

namespace Pallix {

// Stand-in for the publisher SDK's purchase metrics: the real one sends the
// product's details with the store's purchase data and signature from the
// receipt; this one logs the product bought, never the receipt. Main
// thread only.
class PallixMetrics {
public:
    static PallixMetrics& getInstance();

    PallixMetrics(const PallixMetrics&) = delete;
    PallixMetrics& operator=(const PallixMetrics&) = delete;

    void AddPurchase(const Engine::StoreProduct& product, const Engine::StoreTransaction& transaction);

private:
    PallixMetrics() = default;
};

}  // namespace Pallix
