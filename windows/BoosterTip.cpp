/*
 * Holds a booster tip back until the controller exists and reports its booster opened.
 */
#include "windows/BoosterTip.h"

#include "state/boosters/BoostersController.h"

namespace Velmoran::Game::UI {

bool BoosterTip::IsReady() const {
    const auto* boosters = State::BoostersController::Instance();
    return boosters && boosters->IsBoosterOpened(kind);
}

}  // namespace Velmoran::Game::UI
