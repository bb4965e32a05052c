/*
 * Keeps a map button in step with a timed offer whose state lives in UnlimitedLivesController. The
 * button's initialisation, a purchase of the offer's product and the hiding of the offer's window
 * all lead to Init, which reads the offer again and shows or hides the button. Between those
 * moments OnUpdate runs the countdown and can only hide the button. The two event subscriptions
 * last from OnCreate to OnRemoved.
 */
#include "map/UnlimitedLivesButton.h"

#include <stdexcept>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "presentation/windows/WindowManager.h"
#include "state/purchases/PurchasesController.h"
#include "state/unlimitedlives/UnlimitedLivesController.h"
#include "windows/NoInternetConnectionWindow.h"
#include "windows/unlimitedlives/UnlimitedLivesOfferWindow.h"

namespace Velmoran::Game::Rewards {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Common::UI::WindowType;
using Quenzal::Events::EventManager;
using Velmoran::State::UnlimitedLivesController;

// The base remaps its own references; durationText is declared in this class, so it has to go
// through the clone map here.
void UnlimitedLivesButton::RemapAfterClone(const Engine::CloneMap& map) {
    MapRewardsButtonsImplementation::RemapAfterClone(map);
    map.Remap(durationText);
}

bool UnlimitedLivesButton::IsVisible() {
    const auto* offer = UnlimitedLivesController::Instance();
    return offer && offer->MapIconIsReady();
}

std::string UnlimitedLivesButton::PurchaseId() { return UnlimitedLivesController::Info().PurchaseId; }

// The result tells OnButtonClick whether the offer itself was requested. A missing purchases
// controller counts as a product that cannot be bought and leads to the notice.
bool UnlimitedLivesButton::TryOpenWindow() {
    const auto* purchases = State::PurchasesController::Instance();
    if (purchases && purchases->IsAvailableToPurchase(PurchaseId())) {
        WindowManager::ShowWindow<UI::UnlimitedLivesOfferWindow>(
            [](UI::UnlimitedLivesOfferWindow& window) { window.Show(); });
        return true;
    }
    WindowManager::ShowWindow<UI::NoInternetConnectionWindow>(
        [](UI::NoInternetConnectionWindow& window) { window.Show(); });
    return false;
}

void UnlimitedLivesButton::OnCreate() {
    MapRewardsButtonsImplementation::OnCreate();
    purchase_ = EventManager::Subscribe<Tovask::Events::Purchase_Success>(this, &UnlimitedLivesButton::OnPurchase);
    windowHide_ = EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &UnlimitedLivesButton::OnWindowHide);
}

void UnlimitedLivesButton::OnRemoved() {
    purchase_.Reset();
    windowHide_.Reset();
    MapRewardsButtonsImplementation::OnRemoved();
}

void UnlimitedLivesButton::OnButtonInit() { Init(); }

// A product whose pack is not of unlimited lives leaves the hours out, logged.
void UnlimitedLivesButton::Init() {
    if (!TryActivate()) return;
    PlayActivateInstant(true);
    try {
        // Only std::runtime_error is caught. The button is already active by then, so a failed
        // duration text leaves it usable with the label's earlier text.
        if (auto* text = durationText.Get()) text->SetText(UnlimitedLivesController::GetDurationString());
    } catch (const std::runtime_error& error) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Defs, error.what());
    }
}

bool UnlimitedLivesButton::TryActivate() {
    const bool visible = IsVisible();
    if (visible) {
        SetActiveButtonElements(false);
        PlayActivateInstant(true);
    }
    ActiveButton(visible);
    return visible;
}

void UnlimitedLivesButton::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    // The event comes for windows of other types too, and its reference may be empty, so both are
    // checked before the offer is read again.
    if (const auto* window = e.Window.Get(); window && window->Type == WindowType::UnlimitedLivesOfferWindow) Init();
}

void UnlimitedLivesButton::OnPurchase(const Tovask::Events::Purchase_Success& e) {
    if (e.ProductId == PurchaseId()) Init();
}

void UnlimitedLivesButton::OnButtonClick() {
    // The shine goes out only when the offer was requested; after the no-connection notice it is
    // left as it was.
    if (TryOpenWindow()) SetShine(false);
}

// Shown again only by Init.
void UnlimitedLivesButton::OnUpdate() {
    const auto* offer = UnlimitedLivesController::Instance();
    if (!offer || !ButtonIsActive()) return;
    // As TryGetTimeDifferenceString: the last second ends the offer.
    const auto left = offer->GetTimeDifference();
    // With 2 seconds left the timer is refreshed; with exactly 1 second left the comparison fails
    // and the button is hidden.
    if (left > Quenzal::State::Common::TimeDelta::FromSec(1))
        RefreshTimer(left);
    else
        ActiveButton(false);
}

}  // namespace Velmoran::Game::Rewards
