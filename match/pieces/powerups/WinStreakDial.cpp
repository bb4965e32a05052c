/*
 * Counts powerup activations into the win streak's stored progress and lets the view's ring catch
 * up as sparks land. Two numbers are kept apart: the controller's progress, raised at once, and
 * shownDegrees_, raised on landing. PostStart must run before SetView, because the ring's fill is
 * computed from the step count it loads.
 */
#include "match/pieces/powerups/WinStreakDial.h"

#include <algorithm>

#include "events/EventManager.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;
using Tovask::Events::Level_PowerupActivated;

void WinStreakDial::PostStart() {
    // Dropping the old subscription first keeps the dial deaf if this start finds no active tier.
    powerupActivated_.Reset();
    degreesCount_ = 0;
    if (!controller_->IsActive() || controller_->CurrentTier() < 1) return;
    degreesCount_ = controller_->GetCurTierInfo().DegreesCount;
    powerupActivated_ = EventManager::Subscribe<Level_PowerupActivated>(this, &WinStreakDial::OnPowerupEvent);
}

void WinStreakDial::SetView(WinStreakDialView* view, bool hasAnyPet) {
    view_ = view;
    if (view_ == nullptr) return;
    const bool active = controller_->IsActive();
    view_->Show(active, !active && hasAnyPet);
    if (!active) return;
    view_->SetupIcon(controller_->CurrentTier());
    shownDegrees_ = CurDegrees();
    view_->SetupDial(CalcAmount(shownDegrees_));
}

std::optional<int> WinStreakDial::OnPowerupActivated() {
    if (!powerupActivated_) return std::nullopt;
    const int cur = CurDegrees();
    const int next = std::clamp(cur + 1, 0, degreesCount_);
    // On a full dial of 5 steps, 5 + 1 is clamped back to 5, so nothing is stored and no spark
    // flies.
    if (next <= cur) return std::nullopt;
    controller_->SetDialProgress(next);
    return next;
}

// The spark leaves when the powerup takes effect.
void WinStreakDial::OnPowerupEvent(const Level_PowerupActivated& e) {
    const std::optional<int> next = OnPowerupActivated();
    if (next && view_ != nullptr) view_->FlySpark(e.Pos, e.Delay, [this, step = *next] { OnSparkLanded(step); });
}

void WinStreakDial::OnSparkLanded(int step) {
    // If the ring shows 2 and step 4 lands before step 3, it goes to 4 and the later spark changes
    // nothing. After a reset the stored progress is 0, which caps a late spark at 0.
    const int shown = std::min(std::max(shownDegrees_, step), CurDegrees());
    if (shown == shownDegrees_ || view_ == nullptr) return;
    shownDegrees_ = shown;
    view_->AnimateDial(CalcAmount(shown));
}

void WinStreakDial::ResetDegrees() {
    controller_->SetDialProgress(0);
    shownDegrees_ = 0;
    if (view_ != nullptr) view_->AnimateDial(CalcAmount(0));
}

float WinStreakDial::CalcAmount(int value) const {
    // A dial without steps shows as empty, and the division below never sees zero.
    if (degreesCount_ <= 0) return MinAmount;
    const float t = std::clamp(static_cast<float>(value) / static_cast<float>(degreesCount_), 0.0f, 1.0f);
    return MinAmount + (MaxAmount - MinAmount) * t;
}

}  // namespace Velmoran::Game::Match
