#pragma once

namespace Engine {

// Easing curves: each maps the linear fraction of a tween's time, 0 to 1,
// onto the fraction of the way its value has gone. Every curve starts at 0
// and ends at 1; the back and elastic ones overshoot in between.
enum class Ease {
    Default,  // a gentle slow-down (out-quad): what a tween uses unless told otherwise
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    InOutBounce,
    InCirc,
    OutCirc,
};

float Evaluate(Ease ease, float t);

}  // namespace Engine
