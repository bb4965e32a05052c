/*
 * Asks the win-streak controller at each call and keeps nothing; a missing controller counts as an
 * inactive streak, tier 0.
 */
#include "windows/links/PlayerWinStreakTier.h"

#include "state/winstreak/WinStreakController.h"

namespace Velmoran::Game::UI {

int PlayerWinStreakTier::CurrentTier() const {
    const auto* streak = State::WinStreakController::Instance();
    return streak && streak->IsActive() ? streak->CurrentTier() : 0;
}

}  // namespace Velmoran::Game::UI
