/*
 * Looks the booster's button up on each call and keeps no pointer to it, so the button need not
 * exist yet when the handler is configured.
 */
#include "tutorial/TutorBoosterButtonCounter.h"

#include "core/logging/Log.h"
#include "match/flow/boosters/BoosterButton.h"
#include "state/boosters/BoostersController.h"

namespace Velmoran::Game::Tutorial {

void TutorBoosterButtonCounter::SetCounterVisible(bool visible) const {
    if (Match::BoosterButton* button = Match::BoosterButton::TryFind(boost_)) {
        button->SetCounterVisible(visible);
        return;
    }
    // The error is only logged; the step goes on.
    Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::Tutorial, "Can't find {0} {1}", "BoosterButton",
                                          State::BoostersController::BoosterTypeConvert(boost_));
}

}  // namespace Velmoran::Game::Tutorial
