/*
 * Ties a buy button and a price label to one store product. Init creates the product, binds the
 * widgets and subscribes to the store's events; when the store reports itself initialised, Init
 * runs again for the same id, so the price is read afresh. A tap goes to the product's Buy, and
 * the matching success event flies the coins before the owner's callback runs.
 */
#include "windows/purchases/SimplePurchaseItem.h"

#include <stdexcept>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"
#include "windows/BindClick.h"
#include "windows/NoInternetConnectionWindow.h"
#include "windows/flying/FlyingResourcesManager.h"

namespace Velmoran::Game::Purchases {

using Quenzal::Events::EventManager;
using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;

void SimplePurchaseItem::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(buyButton, startFlyingGoldPoint, priceText, _flyingGoldPrebab);
}

bool SimplePurchaseItem::Init(const std::string& productId) {
    try {
        product_.emplace(productId);
    } catch (const std::runtime_error& error) {
        // An empty product_ turns taps and store events into no-ops until a later Init succeeds.
        product_.reset();
        Log::TraceError(LogTag::Purchase, error.what());
        return false;
    }
    Bind();
    // Subscribes on the first successful Init; later calls, including the one from
    // OnStoreInitialized, keep the existing pair.
    if (!storeInitialized_) {
        storeInitialized_ = EventManager::Subscribe<Tovask::Events::Purchase_IAPInitialized>(
            this, &SimplePurchaseItem::OnStoreInitialized);
        purchaseSuccess_ =
            EventManager::Subscribe<Tovask::Events::Purchase_Success>(this, &SimplePurchaseItem::OnPurchaseSuccess);
    }
    return true;
}

void SimplePurchaseItem::OnRemoved() {
    storeInitialized_.Reset();
    purchaseSuccess_.Reset();
}

void SimplePurchaseItem::Bind() {
    if (auto* button = buyButton.Get()) {
        // Bind runs on every successful Init, so the old listener must go first, or one tap would
        // start several purchases. This also drops listeners that other code put on the button.
        button->RemoveAllListeners();
        UI::BindClick(buyButton, *this, &SimplePurchaseItem::TryBuyProduct);
    }
    if (auto* text = priceText.Get()) text->SetText(product_->Price());
}

void SimplePurchaseItem::TryBuyProduct() {
    if (!product_) return;
    product_->Buy([](bool started) {
        if (started) return;
        Quenzal::Common::UI::WindowManager::ShowWindow<UI::NoInternetConnectionWindow>(
            [](UI::NoInternetConnectionWindow& window) { window.Show(); });
    });
}

void SimplePurchaseItem::OnStoreInitialized(const Tovask::Events::Purchase_IAPInitialized&) {
    if (product_) Init(product_->Id());
}

void SimplePurchaseItem::OnPurchaseSuccess(const Tovask::Events::Purchase_Success& e) {
    // The event is not addressed to one item, so purchases of other products are filtered out by
    // id.
    if (!product_ || e.ProductId != product_->Id()) return;
    StartFlyGold();
    if (OnPurchaseDone) OnPurchaseDone();
}

void SimplePurchaseItem::StartFlyGold() {
    const auto* coin = _flyingGoldPrebab.Get();
    if (coin == nullptr) {
        Log::TraceError(LogTag::UI, "Failed to StartFlyGold PurchaseItem " + product_->Id());
        return;
    }
    const Engine::GameObject* start = startFlyingGoldPoint.Get();
    Tovask::Tools::FlyingResourcesManager::StartFlyGold((start ? *start : Object()).Position(), *coin, 10, 1.0f);
}

}  // namespace Velmoran::Game::Purchases
