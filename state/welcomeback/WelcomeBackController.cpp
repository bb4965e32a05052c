/*
 * Times the welcome-back gift with one saved timer: CheckNextReward tells whether it is due, and
 * ScheduleNextReward starts the wait afresh.
 */
#include "state/welcomeback/WelcomeBackController.h"

#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::State {

using Quenzal::State::Common::OffTimer;
using Quenzal::State::Common::TimeDelta;

void WelcomeBackController::Load(pugi::xml_node node) { state_ = WelcomeBack::State{}.Load(node); }

void WelcomeBackController::Save(pugi::xml_node elem) { state_.Save(elem); }

const WelcomeBackInfo& WelcomeBackController::Info() { return DefsController::Instance()->Common().WelcomeBack; }

bool WelcomeBackController::CheckNextReward() {
    // The timer is checked first, even if the condition then fails. Several missed intervals still
    // give a single true.
    return state_.NextReward.Check() >= 1 && ProgressController::Instance()->IsDoneOrEmpty(Info().Condition);
}

void WelcomeBackController::ScheduleNextReward() {
    // Returns before touching the timer, so one already running is left as it was and nothing is
    // saved.
    if (Info().Interval <= TimeDelta::Zero) return;
    state_.NextReward = OffTimer(OffTimer::CurrentTime(), Info().Interval);
    Owner().Save();
}

}  // namespace Velmoran::State
