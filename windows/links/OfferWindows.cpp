/*
 * Opens the two offer windows through the window manager and gives callers a wait that lasts until
 * the window hides. The sale offer pairs open and wait in one call; the other offer keeps them
 * apart.
 */
#include "windows/links/OfferWindows.h"

#include "presentation/windows/WindowManager.h"
#include "windows/OfferWindow.h"
#include "windows/TrippleOfferWindow.h"
#include "windows/WaitUntilWindowHide.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;

bool OfferWindows::HasWindows() const { return WindowManager::Instance().HasWindows(); }

std::shared_ptr<Engine::CustomWait> OfferWindows::ShowSaleOffer(const State::OfferInfo& offer,
                                                                std::function<void()> onClose) {
    // The wait is taken out before the open is requested, so it stands for a window still to come.
    auto hidden = WaitUntilWindowHide::ForRequest(Quenzal::Common::UI::WindowType::OfferWindow);
    WindowManager::ShowWindow<OfferWindow>(
        [offer, onClose = std::move(onClose)](OfferWindow& window) { window.Show(offer, onClose); });
    return hidden;
}

void OfferWindows::ShowTrippleOffer() {
    WindowManager::ShowWindow<TrippleOfferWindow>([](TrippleOfferWindow& window) { window.Show(); });
}

std::shared_ptr<Engine::CustomWait> OfferWindows::WaitUntilTrippleOfferHidden() {
    return std::make_shared<WaitUntilWindowHide>(Quenzal::Common::UI::WindowType::TrippleOfferWindow);
}

}  // namespace Velmoran::Game::UI
