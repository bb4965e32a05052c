/*
 * Opens the purchase-related windows through the window manager. The shop's close callback is
 * moved into the request and handed to the window, not run here; the cancelled window is the one
 * opened without a set-up callback.
 */
#include "windows/links/ShopWindows.h"

#include "presentation/windows/WindowManager.h"
#include "windows/InapCancelWindow.h"
#include "windows/InapPurchasingWindow.h"
#include "windows/NoInternetConnectionWindow.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;

void ShopWindows::OpenShop(std::function<void()> closeCallback) {
    WindowManager::ShowWindow<InapPurchasingWindow>(
        [closeCallback = std::move(closeCallback)](InapPurchasingWindow& window) { window.Show(closeCallback); });
}

void ShopWindows::ShowNoConnection() {
    WindowManager::ShowWindow<NoInternetConnectionWindow>([](NoInternetConnectionWindow& window) { window.Show(); });
}

void ShopWindows::ShowPurchaseCancelled() { WindowManager::ShowWindow<InapCancelWindow>(); }

}  // namespace Velmoran::Game::UI
