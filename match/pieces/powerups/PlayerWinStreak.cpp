/*
 * Every call looks the controller up again and forwards to it, so nothing is cached here and a
 * controller that appears or goes away between two calls is noticed at the next one.
 */
#include "match/pieces/powerups/PlayerWinStreak.h"

#include "state/winstreak/WinStreakController.h"

namespace Velmoran::Game::Match {

using State::WinStreakController;

bool PlayerWinStreak::IsActive() const {
    const auto* streak = WinStreakController::Instance();
    return streak && streak->IsActive();
}

int PlayerWinStreak::CurrentTier() const {
    const auto* streak = WinStreakController::Instance();
    return streak ? streak->CurrentTier() : 0;
}

int PlayerWinStreak::DialProgress() const {
    const auto* streak = WinStreakController::Instance();
    return streak ? streak->DialProgress() : 0;
}

WinStreakTier PlayerWinStreak::GetCurTierInfo() const {
    const auto* streak = WinStreakController::Instance();
    if (!streak) return {};
    const State::WinStreakTierInfo& tier = streak->GetCurTierInfo();
    // Copies both values out of the controller's own tier, so the caller's result stays unchanged
    // if that tier changes later.
    return {tier.DegreesCount, tier.Rewadrs};
}

void PlayerWinStreak::SetDialProgress(int value) {
    if (auto* streak = WinStreakController::Instance()) streak->SetDialProgress(value);
}

}  // namespace Velmoran::Game::Match
