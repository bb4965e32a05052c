/*
 * Plays a fading sine wave around the value read at startup, writing rest plus the scaled punch at
 * each step.
 */
#include "platform/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

PunchTween::PunchTween(Getter get, Setter set, Vec3 punch, float duration, int vibrato, float elasticity)
    : PropertyTween(std::move(get), std::move(set), duration),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {
    SetEase(Ease::Linear);
}

void PunchTween::Apply(float e) {
    e = std::clamp(e, 0.0f, 1.0f);
    // vibrato full swings; each swing's far side is scaled by the elasticity.
    const float swing = std::sin(e * vibrato_ * 2 * std::numbers::pi_v<float>);
    // With vibrato 1 and elasticity 0.5, e = 0.25 gives 0.75 and e = 0.75 gives 0.25 * -0.5 =
    // -0.125.
    const float amount = (1 - e) * (swing >= 0 ? swing : swing * elasticity_);
    set_(rest_ + punch_ * amount);
}

}  // namespace Engine
