#pragma once
#include "state/StateController.h"
#include "state/defs/economy/WelcomeBackInfo.h"
#include "state/welcomeback/WelcomeBackState.h"

namespace Velmoran::State {

// The welcome-back gift (save key "welcome_back"): its timer starts again at
// every map start that shows no gift, so the gift is due only after a whole
// interval away from the map. An interval of zero never starts the timer,
// and an idle timer never elapses: no gift.
class WelcomeBackController : public Quenzal::State::StateController<WelcomeBackController> {
public:
    using StateController::StateController;

    void Load(pugi::xml_node node) override;
    void Save(pugi::xml_node elem) override;

    static const WelcomeBackInfo& Info();
    // A whole interval has gone by and the gift's rule holds (or it has none).
    bool CheckNextReward();
    // The next interval starts now (none with an interval of zero); saved.
    void ScheduleNextReward();

    const WelcomeBack::State& GetState() const { return state_; }

private:
    WelcomeBack::State state_;
};

}  // namespace Velmoran::State
