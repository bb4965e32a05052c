/*
 * Fills one offer's view: Show sets the product, discount and title once, while OnUpdate keeps
 * rewriting the time left. Each label may be unset and is then skipped.
 */
#include "windows/OfferTypeController.h"

#include <string>

#include "platform/Application.h"
#include "state/offers/OffersController.h"

namespace Velmoran::Game::UI {

void OfferTypeController::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(discountValueText, offerTitle, timerText);
}

// The purchase item must sit on the same object as this component.
void OfferTypeController::OnCreate() { purchaseItem_ = Object().GetComponent<Purchases::PurchaseItem>(); }

void OfferTypeController::Show(const State::OfferInfo& offerInfo) {
    if (auto* item = purchaseItem_.Get()) item->Init(offerInfo.ProductId);
    if (auto* discount = discountValueText.Get()) discount->SetText(std::to_string(offerInfo.DiscountValue) + "%");
    // Outside development builds the empty text clears whatever the template's label held.
    if (auto* title = offerTitle.Get()) title->SetText(Engine::Application::IsDevelopmentBuild() ? offerInfo.Id : "");
}

void OfferTypeController::OnUpdate() {
    auto* offers = State::OffersController::Instance();
    auto* timer = timerText.Get();
    std::string left;
    if (offers && timer && offers->TryGetTimeDifference(left)) timer->SetText(left);
}

}  // namespace Velmoran::Game::UI
