#pragma once
#include <functional>
#include <vector>

#include "platform/Random.h"
#include "platform/Vector.h"
#include "platform/tween/PropertyTween.h"

namespace Engine {

struct ShakeSettings {
    Vec3 strength{1, 1, 0};  // the largest offset on each axis
    int vibrato = 10;        // direction changes per second
    float randomness = 90;   // degrees each new direction may turn away from straight back
    bool snapping = false;   // offsets rounded to whole units
    bool fadeOut = true;     // the offsets shrink to nothing by the end
};

// Shakes a vector value around where it was when the shake started and
// leaves it there at the end. The directions are drawn when it starts, from
// the cosmetic random stream.
class ShakeTween final : public PropertyTween<Vec3> {
public:
    ShakeTween(Getter get, Setter set, float duration, ShakeSettings settings, RandomStream& random);

protected:
    void OnStartup() override;
    void Apply(float e) override;

private:
    ShakeSettings settings_;
    RandomStream& random_;
    Vec3 rest_{};
    std::vector<Vec3> offsets_;  // first and last are zero
};

}  // namespace Engine
