#pragma once
#include <array>

#include "match/view/ItemView.h"
#include "platform/Vector.h"
#include "platform/tween/Sequence.h"

namespace Velmoran::Game::Match {

// An item's curved flight from the board into its goal slot: it swings away
// from the screen's middle and down, then turns to the slot, growing on the
// way and shrinking back, and holds a last scale when it arrives. Its length
// is the level's goal flight time, so the flow's wait and the picture agree.
struct GoalFlight {
    float Delay = 0;
    float Duration = 1.25f;
    float ScaleMultiplier = 1;
    float ScaleStartTimeOffset = 0;
    float FinalHold = 0;  // 0: none
    float FinalScale = 1;

    // The curve's four points from `from` (world x decides the swing's side) to `to`.
    static std::array<Engine::Vec3, 4> Points(Engine::Vec3 from, float fromWorldX, Engine::Vec3 to);

    // The sequence, in the board object's space; `fromWorldX` is the item's world x.
    Engine::SequenceHandle Build(ItemView& item, float fromWorldX, Engine::Vec3 to) const;
    float Total() const { return Delay + Duration + FinalHold; }
};

}  // namespace Velmoran::Game::Match
