/*
 * Declares the offer windows' port for the game state; it has no data members, as requests go on
 * to the shared window manager.
 */
#pragma once
#include "state/links/IOfferWindows.h"

namespace Velmoran::Game::UI {

// The offers' windows through the window manager.
class OfferWindows final : public State::IOfferWindows {
public:
    bool HasWindows() const override;
    // `offer` is copied into the request, so it need not outlive the call.
    std::shared_ptr<Engine::CustomWait> ShowSaleOffer(const State::OfferInfo& offer,
                                                      std::function<void()> onClose) override;
    void ShowTrippleOffer() override;
    std::shared_ptr<Engine::CustomWait> WaitUntilTrippleOfferHidden() override;
};

}  // namespace Velmoran::Game::UI
