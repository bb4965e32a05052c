/*
 * Turns level results into a tier and keeps the dial in step with it. OnLevelEnded leads to a win
 * or a loss; a win either activates the streak or raises the tier, and then the dial is rescaled
 * before the save. Tier lookups go through TryGetTierInfo, which guards the step from tiers
 * counted from 1 to a list indexed from 0.
 */
#include "state/winstreak/WinStreakController.h"

#include <algorithm>
#include <cmath>

#include "state/DefsController.h"
#include "state/GameState.h"
#include "state/progress/ProgressController.h"

namespace Velmoran::State {

void WinStreakController::Load(pugi::xml_node node) {
    int dialDegrees = 0;
    // The limit is the largest dial of all the tiers, because the saved tier has not been read
    // yet.
    for (const WinStreakTierInfo& tier : GetInfo().Tiers) dialDegrees = std::max(dialDegrees, tier.DegreesCount);
    state_ = WinStreak::State{}.Load(node, GetTiersCount(), dialDegrees);
}

void WinStreakController::Save(pugi::xml_node elem) { state_.Save(elem); }

const WinStreakInfo& WinStreakController::GetInfo() { return DefsController::Instance()->Common().WinStreak; }

int WinStreakController::GetTiersCount() { return static_cast<int>(GetInfo().Tiers.size()); }

bool WinStreakController::TryGetTierInfo(int tier, const WinStreakTierInfo*& result) {
    // The result points into the definitions and is not a copy.
    result = tier >= 1 && tier <= GetTiersCount() ? &GetInfo().Tiers[static_cast<std::size_t>(tier - 1)] : nullptr;
    return result != nullptr;
}

const WinStreakTierInfo& WinStreakController::GetCurTierInfo() const {
    const WinStreakTierInfo* tier = nullptr;
    return IsActive() && TryGetTierInfo(state_.CurrentTier, tier) ? *tier : WinStreakTierInfo::Empty();
}

void WinStreakController::SetPrevTierToCurrentValue() {
    state_.PrevTier = state_.CurrentTier;
    Owner().Save();
}

void WinStreakController::SetDialProgress(int value) {
    state_.DialProgress = value;
    Owner().Save();
}

void WinStreakController::OnLevelEnded(bool won) {
    if (won)
        OnLevelWon();
    else
        OnLevelLose();
}

void WinStreakController::OnLevelWon() {
    // The win that activates the streak raises nothing yet.
    if (!IsActive()) return CheckActivation();
    const int from = state_.CurrentTier;
    // With four tiers, a win at tier 2 gives 3, and a win at tier 4 stays at 4 and returns without
    // a save, leaving PrevTier alone.
    const int to = std::clamp(from + 1, 0, GetTiersCount());
    if (to == from) return;
    state_.PrevTier = from;
    state_.CurrentTier = to;
    AdjustDialProgressOnTierChange(from, to);
    Owner().Save();
}

void WinStreakController::OnLevelLose() {
    if (!IsActive()) return;
    state_.PrevTier = 0;
    state_.CurrentTier = 0;
    // The streak stays active, so the next win raises the tier from 0 to 1 without another
    // activation check.
    state_.DialProgress = 0;
    Owner().Save();
}

void WinStreakController::AdjustDialProgressOnTierChange(int fromTier, int toTier) {
    const WinStreakTierInfo* from = nullptr;
    const WinStreakTierInfo* to = nullptr;
    // Coming from tier 0 there is no dial to scale from, so the progress stays as it is.
    if (!TryGetTierInfo(fromTier, from) || !TryGetTierInfo(toTier, to)) return;
    if (from->DegreesCount <= 0 || to->DegreesCount <= 0) return;
    // The cast avoids integer division. Progress of 90 on a dial of 180 is a share of 0.5, which
    // becomes 135 on a dial of 270.
    const double share = std::clamp(static_cast<double>(state_.DialProgress) / from->DegreesCount, 0.0, 1.0);
    // Halves round to even, as the default rounding mode does.
    state_.DialProgress = static_cast<int>(std::nearbyint(share * to->DegreesCount));
}

void WinStreakController::CheckActivation() {
    // The first test keeps a repeated call from setting a running streak back to the startup tier.
    if (IsActive() || !ProgressController::Instance()->IsDone(GetInfo().ActivateCondition)) return;
    state_.IsActive = true;
    state_.PrevTier = 0;
    state_.CurrentTier = GetInfo().StartupTier;
    Owner().Save();
}

}  // namespace Velmoran::State
