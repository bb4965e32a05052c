/*
 * Shows or hides the button by asking the offer controller, in one setup that runs at button init,
 * after a purchase and after the offer window hides. Between those, the update refreshes the time
 * left and hides the button when there is none.
 */
#include "map/TrippleOfferButton.h"

#include <string>

#include "events/EventManager.h"
#include "presentation/windows/WindowController.h"
#include "presentation/windows/WindowType.h"
#include "state/trippleoffer/TrippleOfferController.h"

namespace Velmoran::Game::Rewards {

using Quenzal::Events::EventManager;
using State::TrippleOfferController;

void TrippleOfferButton::OnCreate() {
    // The base is set up first and torn down last, so the subscriptions exist only within its
    // lifetime.
    MapRewardsButtonsImplementation::OnCreate();
    bought_ = EventManager::Subscribe<Tovask::Events::TrippleOfferIsBought>(this, &TrippleOfferButton::OnBought);
    windowHide_ = EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &TrippleOfferButton::OnWindowHide);
}

void TrippleOfferButton::OnRemoved() {
    bought_.Reset();
    windowHide_.Reset();
    MapRewardsButtonsImplementation::OnRemoved();
}

void TrippleOfferButton::Init() {
    const auto* offer = TrippleOfferController::Instance();
    const bool visible = offer != nullptr && offer->ButtonIsReady();
    if (visible) {
        PlayActivateInstant(true);
        SetActiveButtonElements(false);
    }
    // Reached in both cases, so a setup without a ready offer also hides a button shown earlier.
    ActiveButton(visible);
}

void TrippleOfferButton::OnButtonClick() {
    if (auto* offer = TrippleOfferController::Instance()) offer->TryOpenWindow();
    SetShine(false);
}

void TrippleOfferButton::OnUpdate() {
    const auto* offer = TrippleOfferController::Instance();
    // A missing offer and one without time left take the same path; the active check keeps the
    // hiding from repeating at every update.
    if (const auto left = offer ? offer->TimeLeft() : std::nullopt)
        RefreshTimer(*left);
    else if (ButtonIsActive())
        ActiveButton(false);
}

void TrippleOfferButton::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    if (const auto* window = e.Window.Get(); window && window->Type == Quenzal::Common::UI::WindowType::TrippleOfferWindow)
        Init();
}

}  // namespace Velmoran::Game::Rewards
