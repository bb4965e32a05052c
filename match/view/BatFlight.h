#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Match {

// A bat's flight to its target: a spiral of 15 legs that swings out and
// turns in onto the target, the other way round for a bat starting on the
// screen's left half. The bat swells as it takes off and shrinks back to
// its size over the second half of the flight.
class BatFlight {
public:
    static constexpr int Points = 15;
    static constexpr float AddAngle = 3.926991f;  // radians turned on the way
    static constexpr float TakeOffScale = 1.3f;

    // Board coordinates; `fromLeft`: the bat starts on the screen's left half.
    static std::vector<Engine::Vec3> Path(Engine::Vec2 start, Engine::Vec2 end, bool fromLeft);
    // Flies the bat's object along `path` in `duration` seconds.
    static void Fly(Engine::GameObject& bat, std::vector<Engine::Vec3> path, float duration);
};

}  // namespace Velmoran::Game::Match
