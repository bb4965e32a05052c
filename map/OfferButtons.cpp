/*
 * Puts the sale and triple offer buttons on the map's column and gives the start-up chain its
 * offer steps. The steps look up their controllers when they run, so an offer without a controller
 * ends its step at once.
 */
#include "map/OfferButtons.h"

#include "map/FeatureButtonTemplate.h"
#include "map/TrippleOfferButton.h"
#include "state/offers/OffersController.h"
#include "state/trippleoffer/TrippleOfferController.h"

namespace Velmoran::Game::Map {

using Step = MapStartupChain::Step;

Rewards::SaleButton& AddOfferButtons(FeatureColumn& column) {
    using Elements = MapElementsActivator::Elements;
    auto& sale = AddFeatureButton<Rewards::SaleButton>(column, Elements::SALE_BUTTON, "SaleButton", "ui/map_button_sale");
    AddFeatureButton<Rewards::TrippleOfferButton>(column, Elements::TRIPPLE_OFFER_BUTTON, "TrippleOfferButton", "ui/map_button_tripple");
    return sale;
}

// `saleButton` is captured by reference and must outlive the chain's steps; what it points at is
// read only when MapInited runs, so it may be filled after this call.
void SetOfferSteps(MapStartupChain& chain, const Engine::Ref<Rewards::SaleButton>& saleButton) {
    chain.SetStep(Step::ForceShowOffer, []() -> Engine::Routine {
        if (auto* offers = State::OffersController::Instance()) co_await offers->TryForceShowOffer();
    });
    chain.SetStep(Step::TripleOffer, []() -> Engine::Routine {
        if (auto* offer = State::TrippleOfferController::Instance()) co_await offer->TryForceShow();
    });
    chain.SetStep(Step::MapInited, [&saleButton]() -> Engine::Routine {
        if (auto* sale = saleButton.Get()) sale->Init();
        co_return;
    });
}

}  // namespace Velmoran::Game::Map
