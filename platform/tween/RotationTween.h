#pragma once
#include <cmath>
#include <functional>

#include "platform/tween/Lerp.h"
#include "platform/tween/PropertyTween.h"

namespace Engine {

// A tween of an angle in degrees. Taking the short way, it turns to the
// nearest angle equivalent to the end (at most half a turn); otherwise it
// turns to the end angle as given, so 0 to 360 is one full turn.
class RotationTween final : public PropertyTween<float> {
public:
    RotationTween(Getter get, Setter set, float end, float duration, bool shortWay)
        : PropertyTween(std::move(get), std::move(set), duration), end_(end), shortWay_(shortWay) {}

protected:
    void OnStartup() override {
        start_ = get_();
        if (shortWay_) end_ = start_ + std::remainder(end_ - start_, 360.0f);
    }
    void Apply(float e) override { set_(Lerp(start_, end_, e)); }

private:
    float start_ = 0;
    float end_;
    bool shortWay_;
};

}  // namespace Engine
