#pragma once
#include <functional>

namespace Velmoran::Game::UI {

// The advertising offerwall as the shop offers it. The game binds the ad
// service's (State::Outlet<IOfferwall>); without it there is no offerwall.
class IOfferwall {
public:
    virtual ~IOfferwall() = default;
    virtual bool IsAvailable() const = 0;
    // Shows it when the network is there and it is available; false otherwise.
    virtual bool TryShow() = 0;
    // `check` runs after the offerwall closed and after its credits changed;
    // the token takes it away again.
    virtual int AddCreditsCheck(std::function<void()> check) = 0;
    virtual void RemoveCreditsCheck(int token) = 0;
};

}  // namespace Velmoran::Game::UI
