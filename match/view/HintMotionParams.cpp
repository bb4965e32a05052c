/*
 * Looks up the lean's timing for a swap direction and makes the variant used when the finger
 * accompanies the hint.
 */
#include "match/view/HintMotionParams.h"

namespace Velmoran::Game::Match {

float HintMotionParams::GetShiftDelay(Direction dir) const {
    switch (dir) {
        case Direction::RIGHT: return ShiftRightDelay;
        case Direction::UP: return ShiftUpDelay;
        case Direction::LEFT: return ShiftLeftDelay;
        case Direction::DOWN: return ShiftDownDelay;
    }
    return 0.0f;
}

float HintMotionParams::GetShiftDuration(Direction dir) const {
    switch (dir) {
        case Direction::RIGHT: return ShiftRightDuration;
        case Direction::UP: return ShiftUpDuration;
        case Direction::LEFT: return ShiftLeftDuration;
        case Direction::DOWN: return ShiftDownDuration;
    }
    return 0.0f;
}

HintMotionParams HintMotionParams::WithFinger() {
    HintMotionParams params;
    // What is not set here keeps its default: the pulse still lasts 1.167 s, while the lean grows
    // from 0.15 to 0.2 and is held for 0.25 s.
    params.ShiftAmplitude = 0.2f;
    params.ShiftRightDuration = params.ShiftUpDuration = params.ShiftLeftDuration = params.ShiftDownDuration = 0.35f;
    params.ShiftHold = 0.25f;
    return params;
}

}  // namespace Velmoran::Game::Match
