#pragma once
#include <optional>

#include "platform/tween/Ease.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match {

// The numbers of an item's hint motion: a pulse of `Period` seconds and,
// towards the hinted swap, a lean out and back within each pulse.
struct HintMotionParams {
    float Period = 1.167f;
    float ScaleTo = 1.2f;
    Engine::Ease ScaleEase = Engine::Ease::Default;
    float ShiftAmplitude = 0.15f;
    Engine::Ease ShiftEase = Engine::Ease::Default;
    Engine::Ease ShiftBackEase = Engine::Ease::Default;
    float ShiftHold = 0.0f;
    float ShiftRightDelay = 0.0f, ShiftUpDelay = 0.0f, ShiftLeftDelay = 0.0f, ShiftDownDelay = 0.0f;
    float ShiftRightDuration = 0.5f, ShiftUpDuration = 0.5f, ShiftLeftDuration = 0.5f, ShiftDownDuration = 0.5f;

    float HalfPeriod() const { return Period * 0.5f; }
    // The field of the direction; 0 for any other value.
    float GetShiftDelay(Direction dir) const;
    float GetShiftDuration(Direction dir) const;

    // The motion of a hint the finger shows: the lean held while the finger swipes.
    static HintMotionParams WithFinger();
};

}  // namespace Velmoran::Game::Match
