#pragma once
#include <array>

#include "match/flow/GoalFlightOrder.h"
#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "platform/tween/Sequence.h"

namespace Velmoran::Game::Match {

// A curved flight from the board into a goal slot: it swings away from the
// screen's middle and down, then turns to the slot, growing on the way and
// shrinking back, and holds a last scale when it arrives. It plays the
// timeline the flow decided, so the flow's wait and the picture agree.
struct GoalFlight {
    GoalFlightTiming Timing;

    // The curve's four points from `from` (world x decides the swing's side) to `to`.
    static std::array<Engine::Vec3, 4> Points(Engine::Vec3 from, float fromWorldX, Engine::Vec3 to);

    // The sequence of `flier`, in its parent's space; `fromWorldX` is its world x.
    Engine::SequenceHandle Build(Engine::GameObject& flier, float fromWorldX, Engine::Vec3 to) const;
};

}  // namespace Velmoran::Game::Match
