#pragma once

#include "platform/Vector.h"

namespace Velmoran::Game::Match {

// How a blocker's template has its broken blocker fly in: a random start
// delay between `MinDelay` and `MaxDelay`, the flight's length scaled by
// `DurationMultiplier`, and the rest of its timeline.
struct BlockerFlightSettings {
    float MinDelay = 0;
    float MaxDelay = 0;
    float DurationMultiplier = 1;
    float ScaleMultiplier = 1;
    float ScaleStartTimeOffset = 0;
    Engine::Vec2 TargetOffset{};
    float FinalHold = 0;  // 0: none
    float FinalScale = 0.1f;
};

}  // namespace Velmoran::Game::Match
