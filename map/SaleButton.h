#pragma once
#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "map/MapRewardsButtonsImplementation.h"

namespace Velmoran::Game::Rewards {

// The sale offer's button in the map's column: shown while the current
// offer is ready and purchasable, with its time left; a tap opens the sale
// window. Every OfferChange sets it up again.
class SaleButton : public Engine::ClonableComponent<SaleButton, MapRewardsButtonsImplementation> {
public:
    bool IsVisible() const;
    // Also the start-up chain's last step.
    void Init();

protected:
    void OnCreate() override;
    void OnRemoved() override;
    void OnButtonClick() override;
    void OnButtonInit() override { Init(); }
    // The time left, or "--:--".
    void OnUpdate() override;

private:
    void OnOfferChange(const Tovask::Events::OfferChange&) { Init(); }

    Quenzal::Events::Subscription offerChange_;
};

}  // namespace Velmoran::Game::Rewards
