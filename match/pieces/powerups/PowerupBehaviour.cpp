/*
 * Passes a powerup's activation on to the view and remembers where its last animation lands and
 * how long a bat flies.
 */
#include "match/pieces/powerups/PowerupBehaviour.h"

namespace Velmoran::Game::Match {

void PowerupBehaviour::PrepareToActivation() {
    if (isActivated_) return;
    view_->PrepareToActivation(owner_);
    isActivated_ = true;
}

float PowerupBehaviour::PlayApplyAnim(PositionInfo from, std::span<const PositionInfo> region) {
    const float duration = timings_->ApplyDuration(kind_, from, region);
    // A lamp matches neither branch, so it leaves explodePos_ and flyDuration_ as they were.
    if (kind_ == PowerupKind::BAT) {
        explodePos_ = region.empty() ? from : region.front();
        flyDuration_ = duration;
    } else if (kind_ != PowerupKind::LAMP) {
        explodePos_ = from;
    }
    view_->PlayApplyAnim(owner_, kind_, from, region, duration);
    return duration;
}

}  // namespace Velmoran::Game::Match
