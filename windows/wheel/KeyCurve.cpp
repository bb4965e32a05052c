/*
 * Finds the first segment that ends at or after the time and interpolates along it.
 */
#include "windows/wheel/KeyCurve.h"

namespace Velmoran::Game::UI {

float KeyCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& a = keys_[i - 1];
        const Key& b = keys_[i];
        if (time > b.time) continue;
        const float span = b.time - a.time;
        // Between keys (0, 25) and (0.15, -6), time 0.075 gives 25 - 31 * 0.5 = 9.5.
        return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
    }
    return keys_.back().value;
}

}  // namespace Velmoran::Game::UI
