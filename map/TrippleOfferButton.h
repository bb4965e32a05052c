#pragma once
#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "events/records/WindowEvents.h"
#include "map/MapRewardsButtonsImplementation.h"

namespace Velmoran::Game::Rewards {

// The triple offer's button in the map's column: shown while the offer may
// be shown and its period runs, with the time left; a tap opens the offer's
// window. A card bought and the window's hiding set it up again.
class TrippleOfferButton : public Engine::ClonableComponent<TrippleOfferButton, MapRewardsButtonsImplementation> {
public:
    void Init();

protected:
    void OnCreate() override;
    void OnRemoved() override;
    void OnButtonClick() override;
    void OnButtonInit() override { Init(); }
    // The time left; the button hides once none is left.
    void OnUpdate() override;

private:
    void OnBought(const Tovask::Events::TrippleOfferIsBought&) { Init(); }
    void OnWindowHide(const Quenzal::Events::Window_Hide& e);

    Quenzal::Events::Subscription bought_;
    Quenzal::Events::Subscription windowHide_;
};

}  // namespace Velmoran::Game::Rewards
