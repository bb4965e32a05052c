#include "match/view/NullBoardView.h"

namespace Velmoran::Game::Match {

// The flight starts after its delay and ends with its final hold.
float NullBoardView::FlyItemToGoal(ItemHandle, PositionInfo, int, float delay) {
    return delay + timings_.GoalFlight + timings_.GoalFlightFinalHold;
}

}  // namespace Velmoran::Game::Match
