#pragma once
#include <string>

#include "match/model/BlockerFlightSettings.h"
#include "match/model/ItemHandle.h"
#include "platform/Vector.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// The timeline of one flight into the goal panel, in seconds from the call
// that starts it: it waits `Delay`, flies for `Duration` (growing to
// 1.5 x `ScaleMultiplier` and shrinking back to 1.206 x, from
// `ScaleStartTimeOffset` on) and, with a `FinalHold`, shrinks to
// `FinalScale` over that hold at the icon.
struct GoalFlightTiming {
    float Delay = 0;
    float Duration = 1.25f;
    float ScaleMultiplier = 1;
    float ScaleStartTimeOffset = 0;
    float FinalHold = 0;  // 0: none
    float FinalScale = 1;

    float Total() const { return Delay + Duration + FinalHold; }
};

// What flies into goal slot `Slot`, as the flow decided it: the item `Item`
// (a cleared item, or the item a blocker rode on), or else the picture of
// the broken cell blocker `BlockerId` lying on `Width` x `Height` cells from
// `From`. It ends `TargetOffset` world units from the slot's icon.
struct GoalFlightOrder {
    int Slot = -1;
    ItemHandle Item{};
    std::string BlockerId{};
    State::Common::PositionInfo From{};
    int Width = 1;
    int Height = 1;
    Engine::Vec2 TargetOffset{};
    // The flier fades out over the last tenth of a second.
    bool FadesOut = false;
    GoalFlightTiming Timing{};
};

}  // namespace Velmoran::Game::Match
