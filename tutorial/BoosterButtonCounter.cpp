/*
 * Finds the booster's button and passes the wanted visibility on to its counter. If there is no
 * such button, nothing changes apart from a logged error naming the booster, so callers need not
 * check first.
 */
#include "tutorial/BoosterButtonCounter.h"

#include "core/logging/Log.h"
#include "match/flow/boosters/BoosterButton.h"
#include "state/boosters/BoostersController.h"

namespace Velmoran::Game::Tutorial {

void SetBoosterButtonCounterVisible(State::BoosterName boost, bool visible) {
    if (Match::BoosterButton* button = Match::BoosterButton::TryFind(boost)) {
        button->SetCounterVisible(visible);
        return;
    }
    Quenzal::Utils::Log::TraceErrorFormat(Quenzal::Utils::LogTag::Tutorial, "Can't find {0} {1}", "BoosterButton",
                                          State::BoostersController::BoosterTypeConvert(boost));
}

}  // namespace Velmoran::Game::Tutorial
