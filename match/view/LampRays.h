#pragma once
#include <functional>
#include <span>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Vector.h"

namespace Velmoran::Game::Match {

// A lamp's rays: one to every target cell, each leaving at a random moment
// of the lamp's first second and travelling 0.3 s to 0.5 s; where it lands a
// boom glows until the lamp ends, 1.5 s after it started, whatever the
// number of targets.
class LampRays {
public:
    static constexpr float Duration = 1.5f;
    static constexpr float TravelMin = 0.3f, TravelMax = 0.5f;

    struct Ray {
        Engine::Vec2 target;
        float at = 0;      // seconds after the lamp starts
        float travel = 0;  // seconds on the way
        float BoomDuration() const { return Duration - (at + travel); }
    };

    // The rays onto `targets` (board coordinates), drawn from `random`.
    static std::vector<Ray> Draw(std::span<const Engine::Vec2> targets, Engine::RandomStream& random);
    // Sends the rays from `from` under `board`; as the lamp ends, calls
    // `ended` with each ray's index.
    static void Play(Engine::GameObject& board, Engine::Vec2 from, const std::vector<Ray>& rays,
                     std::function<void(std::size_t)> ended);
};

}  // namespace Velmoran::Game::Match
