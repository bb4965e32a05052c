/*
 * Fills the offer on Show, starts the purchase from the buy button and hides once the purchase
 * reports that it started. The product is built anew at each Show; if that fails with a runtime
 * error, the price is blank and the button does nothing. Hiding goes through the window's
 * controller, and the Window_Hide event is what tells the offer.
 */
#include "windows/unlimitedlives/UnlimitedLivesOfferWindow.h"

#include <stdexcept>

#include "core/logging/Log.h"
#include "events/EventManager.h"
#include "state/unlimitedlives/UnlimitedLivesController.h"
#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

using Quenzal::Events::EventManager;
using State::UnlimitedLivesController;

void UnlimitedLivesOfferWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(priceText, descriptionText, titleText, durationText, buyButton);
}

void UnlimitedLivesOfferWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(buyButton, *this, &UnlimitedLivesOfferWindow::TryBuyProduct);
    windowHide_ = EventManager::Subscribe<Quenzal::Events::Window_Hide>(this, &UnlimitedLivesOfferWindow::OnWindowHide);
}

void UnlimitedLivesOfferWindow::OnRemoved() {
    // Unsubscribes before the base class tears down, so no hide event reaches a half-removed
    // window.
    windowHide_.Reset();
    GameWindow::OnRemoved();
}

void UnlimitedLivesOfferWindow::Show() {
    GameWindow::Show();
    try {
        product_.emplace(UnlimitedLivesController::Info().PurchaseId);
    } catch (const std::runtime_error& error) {
        // Leaves no product from an earlier Show, so a failed one can't be bought at an old price.
        product_.reset();
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Purchase, error.what());
    }
    if (auto* text = priceText.Get()) text->SetText(product_ ? product_->Price() : "");
    FillTexts();
}

// A product whose pack is not of unlimited lives shows no texts, logged.
void UnlimitedLivesOfferWindow::FillTexts() {
    const auto* offer = UnlimitedLivesController::Instance();
    if (auto* text = titleText.Get(); text && offer) text->SetText(offer->GetTitleString());
    try {
        if (auto* text = descriptionText.Get()) text->SetText(UnlimitedLivesController::GetDescriptionString());
        if (auto* text = durationText.Get()) text->SetText(UnlimitedLivesController::GetDurationString());
    } catch (const std::runtime_error& error) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Defs, error.what());
    }
}

void UnlimitedLivesOfferWindow::TryBuyProduct() {
    if (!product_) return;
    Engine::Ref<UnlimitedLivesOfferWindow> self(this);
    product_->Buy([self](bool started) {
        // The answer may come after the window is gone, hence the Ref. A purchase that did not
        // start leaves the window open for another try.
        if (auto* window = self.Get(); window && started) window->Hide();
    });
}

void UnlimitedLivesOfferWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

void UnlimitedLivesOfferWindow::OnWindowHide(const Quenzal::Events::Window_Hide& e) {
    // The event is sent for other windows too; only the one naming this window's controller
    // counts.
    if (e.Window.Get() != Controller()) return;
    if (auto* offer = UnlimitedLivesController::Instance()) offer->OnWindowHide();
}

}  // namespace Velmoran::Game::UI
