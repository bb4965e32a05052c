#include "match/pieces/powerups/WinStreakDial.h"

#include <algorithm>

namespace Velmoran::Game::Match {

void WinStreakDial::PostStart() {
    degreesCount_ = 0;
    listening_ = false;
    if (!controller_->IsActive() || controller_->CurrentTier() < 1) return;
    degreesCount_ = controller_->GetCurTierInfo().DegreesCount;
    listening_ = true;
}

std::optional<int> WinStreakDial::OnPowerupActivated() {
    if (!listening_) return std::nullopt;
    const int cur = CurDegrees();
    const int next = std::clamp(cur + 1, 0, degreesCount_);
    if (next <= cur) return std::nullopt;
    controller_->SetDialProgress(next);
    return next;
}

float WinStreakDial::CalcAmount(int value) const {
    if (degreesCount_ <= 0) return MinAmount;
    const float t = std::clamp(static_cast<float>(value) / static_cast<float>(degreesCount_), 0.0f, 1.0f);
    return MinAmount + (MaxAmount - MinAmount) * t;
}

}  // namespace Velmoran::Game::Match
