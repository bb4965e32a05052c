#pragma once
#include "events/Subscription.h"
#include "events/records/EconomyEvents.h"
#include "map/MapRewardsButtonsImplementation.h"
#include "platform/Ref.h"
#include "platform/ui/Label.h"

namespace Velmoran::Game::Rewards {

// The map's piggy bank button: shown once the bank collects, with its gold;
// it shines when the pot becomes buyable or full until the player opens it.
// A tap opens the pot while the store sells it, else the no-connection notice.
class PiggyBankButton : public Engine::ClonableComponent<PiggyBankButton, MapRewardsButtonsImplementation> {
public:
    enum class State { DISABLED = -1, COLLECTING = 1, READY_TO_BUY = 2, FULL = 3 };

    // Set on the template.
    Engine::Ref<Engine::Label> goldValue;

    void RemapAfterClone(const Engine::CloneMap& map) override;

    State CurState() const { return curState_; }
    static State GetState();

protected:
    void OnButtonInit() override;
    void OnButtonClick() override;
    void OnRemoved() override;

private:
    void OnPiggyBankChange(const Tovask::Events::PiggyBankChange&);
    void ChangeState();

    State curState_ = State::DISABLED;
    Quenzal::Events::Subscription piggyBankChange_;
};

}  // namespace Velmoran::Game::Rewards
