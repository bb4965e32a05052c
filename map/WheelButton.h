#pragma once
#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "map/MapRewardsButtonsImplementation.h"

namespace Velmoran::Game::Rewards {

// The map's fortune wheel button: shown while a free or a paid spin is on
// offer, with the time it has left; a tap opens the wheel of that spin (the
// paid one only while its product can be bought, else the no-connection
// notice).
class WheelButton : public Engine::ClonableComponent<WheelButton, MapRewardsButtonsImplementation> {
public:
    enum class State { DISABLED = -1, FREE_SPIN = 1, PAID_SPIN = 2 };

    State CurState() const { return curState_; }
    static State GetState();

protected:
    void OnButtonInit() override;
    void OnButtonClick() override;
    void OnUpdate() override;
    void OnRemoved() override;

private:
    void OnFortuneWheelChange(const Tovask::Events::FortuneWheelChange&);
    void ChangeState();
    void UpdateTimerText();

    State curState_ = State::DISABLED;
    Quenzal::Events::Subscription fortuneWheelChange_;
};

}  // namespace Velmoran::Game::Rewards
