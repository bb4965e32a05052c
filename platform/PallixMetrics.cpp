/*
 * Logs a purchase by the product's id and, when known, its localized price.
 */
#include "platform/PallixMetrics.h"

#include "platform/Debug.h"

namespace Pallix {

PallixMetrics& PallixMetrics::getInstance() {
    static PallixMetrics metrics;
    return metrics;
}

void PallixMetrics::AddPurchase(const Engine::StoreProduct& product, const Engine::StoreTransaction&) {
    // An empty price drops the " at " too, leaving "purchase of 'x' reported".
    const std::string price = product.localizedPrice.empty() ? "" : " at " + product.localizedPrice;
    Engine::Debug::Log("Publisher SDK: purchase of '" + product.id + "'" + price + " reported");
}

}  // namespace Pallix
