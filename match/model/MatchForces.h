#pragma once
#include <span>
#include <vector>

#include "platform/Vector.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

class Board;

// The pushes that one match gives its surroundings, as data the view plays
// on the items' springs and the blockers' push animations. Purely cosmetic:
// nothing of the board's logic waits on them.
struct MatchForce {
    State::Common::PositionInfo Pos;
    Engine::Vec2 Force;
    // The item there may leave its cell, so its spring (and its item blocker)
    // takes the push. The cell blockers at Pos are offered the push in any case.
    bool PushesItem = false;
};

namespace MatchForces {

inline constexpr float DirectAmplitude = 50.0f;  // on an orthogonal neighbour of a matched cell
inline constexpr float DiagAmplitude = 10.0f;    // on a diagonal neighbour
inline constexpr float Delay = 0.1f;             // seconds before the pushes act
// The bounce of an item that a swipe could not swap.
inline constexpr float MissSwapForce = 150.0f;

// Every cell around the match gets the sum of the pushes of the matched
// cells touching it, pointing away from them; matched positions and
// positions without a cell get none. Entries come in the order their
// position was first pushed. `result` is cleared first.
void ForMatch(const Board& board, std::span<const State::Common::PositionInfo> matched,
              std::vector<MatchForce>& result);

// Whether a push at `pos` reaches the item's spring: a cell is there and
// its item may leave it.
bool PushesItemAt(const Board& board, State::Common::PositionInfo pos);

}  // namespace MatchForces
}  // namespace Velmoran::Game::Match
