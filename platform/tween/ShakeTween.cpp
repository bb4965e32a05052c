/*
 * Draws a random zigzag of offsets once at startup; each step then blends two neighbouring offsets
 * and adds the result to the rest value, so later loops repeat the same path.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/tween/Lerp.h"

namespace Engine {

ShakeTween::ShakeTween(Getter get, Setter set, float duration, ShakeSettings settings, RandomStream& random)
    : PropertyTween(std::move(get), std::move(set), duration), settings_(settings), random_(random) {
    SetEase(Ease::Linear);
}

void ShakeTween::OnStartup() {
    rest_ = get_();
    // At least two swings leave one offset between the zero ends: vibrato 10 over 0.5 seconds
    // gives 5 swings and 6 points.
    const int swings = std::max(2, static_cast<int>(std::lround(settings_.vibrato * Duration())));
    offsets_.assign(1, Vec3{});
    float angle = random_.Range(0.0f, 360.0f);
    for (int i = 0; i < swings - 1; ++i) {
        const float decay = settings_.fadeOut ? static_cast<float>(swings - i) / swings : 1.0f;
        const float radians = angle * std::numbers::pi_v<float> / 180;
        const Vec3 s = settings_.strength;
        offsets_.push_back(Vec3{std::cos(radians) * s.x, std::sin(radians) * s.y, std::sin(radians) * s.z} * decay);
        // Swing back across the rest point, turned by up to `randomness` degrees.
        angle += 180 + random_.Range(-settings_.randomness, settings_.randomness);
    }
    offsets_.push_back(Vec3{});
}

void ShakeTween::Apply(float e) {
    const float along = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(offsets_.size() - 1);
    // At e = 1 the cap keeps i + 1 inside the list and leaves a fraction of 1, which lands on the
    // final zero.
    const auto i = std::min(static_cast<std::size_t>(along), offsets_.size() - 2);
    Vec3 v = rest_ + Lerp(offsets_[i], offsets_[i + 1], along - static_cast<float>(i));
    if (settings_.snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    set_(v);
}

}  // namespace Engine
