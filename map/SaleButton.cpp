/*
 * Ties the button's look to OffersController: Init derives visibility and animation from it, at
 * set-up and again on an OfferChange. A click reads the current offer afresh and opens either the
 * offer window or the no-connection window. The timer is polled in OnUpdate and does not depend on
 * the event.
 */
#include "map/SaleButton.h"

#include <stdexcept>
#include <string>

#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/offers/OffersController.h"
#include "windows/NoInternetConnectionWindow.h"
#include "windows/OfferWindow.h"

namespace Velmoran::Game::Rewards {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Events::EventManager;
using State::OffersController;

void SaleButton::OnCreate() {
    MapRewardsButtonsImplementation::OnCreate();
    offerChange_ = EventManager::Subscribe<Tovask::Events::OfferChange>(this, &SaleButton::OnOfferChange);
}

void SaleButton::OnRemoved() {
    // Undone in the reverse order of OnCreate: the subscription ends before the base class tears
    // down.
    offerChange_.Reset();
    MapRewardsButtonsImplementation::OnRemoved();
}

bool SaleButton::IsVisible() const {
    auto* offers = OffersController::Instance();
    // The null check comes first, so Init may use the instance unchecked once this returned true.
    return offers != nullptr && offers->OfferButtonIsReady();
}

void SaleButton::Init() {
    const bool visible = IsVisible();
    if (visible) {
        SetActiveButtonElements(false);
        // The argument is true until the user has opened the offer, and false after OnButtonClick
        // has recorded that.
        PlayActivateInstant(!OffersController::Instance()->WasOpenedByUser());
    }
    ActiveButton(visible);
}

void SaleButton::OnButtonClick() {
    auto* offers = OffersController::Instance();
    State::OfferInfo offer;
    if (offers == nullptr || !offers->TryGetCurOfferInfo(offer))
        throw std::logic_error("cant activate offer window. OfferInfo == null");
    // An offer that cannot be bought now leaves the shine and the opened mark untouched, so the
    // button still calls for attention later.
    if (!OffersController::IsAvailableToPurchase(offer)) {
        WindowManager::ShowWindow<UI::NoInternetConnectionWindow>(
            [](UI::NoInternetConnectionWindow& window) { window.Show(); });
        return;
    }
    SetShine(false);
    offers->SetOpenedByUser();
    // The offer is captured by value, because the local is gone if the window runs the callback
    // after this method returns.
    WindowManager::ShowWindow<UI::OfferWindow>([offer](UI::OfferWindow& window) { window.Show(offer, {}); });
}

void SaleButton::OnUpdate() {
    const auto* offers = OffersController::Instance();
    if (const auto left = offers ? offers->TimeLeft() : std::nullopt)
        RefreshTimer(*left);
    else
        RefreshTimerText("--:--");
}

}  // namespace Velmoran::Game::Rewards
