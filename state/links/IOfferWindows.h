#pragma once
#include <functional>
#include <memory>

#include "platform/Routine.h"
#include "state/defs/economy/OfferInfo.h"

namespace Velmoran::State {

// The offers' windows as their controllers open them; the windows implement
// it (Outlet<IOfferWindows>). Without one no offer opens by itself.
class IOfferWindows {
public:
    virtual ~IOfferWindows() = default;
    // A window is open, queued or loading.
    virtual bool HasWindows() const = 0;
    // The sale window with the offer; `onClose` runs once, on its close or its
    // purchase. The wait returned ends once that window has hidden, or once
    // the request has come to nothing (the window never opened).
    virtual std::shared_ptr<Engine::CustomWait> ShowSaleOffer(const OfferInfo& offer,
                                                              std::function<void()> onClose) = 0;
    virtual void ShowTrippleOffer() = 0;
    // A wait that ends once a triple offer window has been hidden; made
    // before ShowTrippleOffer so that no hide is missed.
    virtual std::shared_ptr<Engine::CustomWait> WaitUntilTrippleOfferHidden() = 0;
};

}  // namespace Velmoran::State
