#pragma once
#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "windows/widgets/CurrencyText.h"

namespace Velmoran::Game::UI {

// The player's stars on the current map, counting to every change.
class CurrentStarsText : public Engine::ClonableComponent<CurrentStarsText, CurrencyText> {
public:
    int CurrentValue() const override;

protected:
    void Listen() override;
    void StopListening() override;

private:
    void OnStarsChanged(const Tovask::Events::StarsChanged& e);

    Quenzal::Events::Subscription starsChanged_;
};

}  // namespace Velmoran::Game::UI
