#pragma once
#include "state/links/IShopWindows.h"

namespace Velmoran::Game::UI {

// Opens the shop, the no-connection and the purchase-cancelled windows for the purchases.
class ShopWindows final : public State::IShopWindows {
public:
    void OpenShop(std::function<void()> closeCallback) override;
    void ShowNoConnection() override;
    void ShowPurchaseCancelled() override;
};

}  // namespace Velmoran::Game::UI
