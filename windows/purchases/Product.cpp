/*
 * Copies a store product's texts when constructed and starts its purchase on request. The
 * constructor either yields a complete product or throws, so Buy needs no check of its id.
 */
#include "windows/purchases/Product.h"

#include <stdexcept>

#include "platform/INetworkReachability.h"
#include "state/links/Outlet.h"
#include "state/purchases/PurchasesController.h"

namespace Velmoran::Game::Purchases {

using State::PurchasesController;

Product::Product(std::string id) : id_(std::move(id)) {
    const auto* purchases = PurchasesController::Instance();
    // The messages read `id_`, since `id` has been moved from.
    if (purchases == nullptr || !purchases->IsInitialized())
        throw std::runtime_error("Can't create product " + id_ + "- PurchasesController not initialized");
    const auto* product = purchases->GetProductInfo(id_);
    if (product == nullptr) throw std::runtime_error("Can't get product metadata id='" + id_ + "'");
    description_ = product->localizedDescription;
    price_ = product->localizedPrice;
}

// Offline, no purchase starts: the caller shows the no-connection window.
void Product::Buy(const std::function<void(bool)>& callback) const {
    // Without a bound network check the device counts as online. When no purchase is started the
    // callback hears false here; otherwise it is handed to the controller.
    const auto* network = State::Outlet<Engine::INetworkReachability>::Get();
    const bool offline = network && !network->IsReachable();
    if (auto* purchases = PurchasesController::Instance(); purchases && !offline)
        return purchases->StartPurchase(id_, callback);
    if (callback) callback(false);
}

}  // namespace Velmoran::Game::Purchases
