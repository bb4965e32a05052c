#pragma once
#include <functional>

namespace Velmoran::State {

// The windows the purchases open; the windows implement it
// (Outlet<IShopWindows>).
class IShopWindows {
public:
    virtual ~IShopWindows() = default;
    // The shop; `closeCallback` runs once after it has closed.
    virtual void OpenShop(std::function<void()> closeCallback) = 0;
    virtual void ShowNoConnection() = 0;
    virtual void ShowPurchaseCancelled() = 0;
};

}  // namespace Velmoran::State
