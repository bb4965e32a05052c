#pragma once
#include "match/model/MatchCells.h"
#include "common/PowerupKind.h"
#include "common/PositionInfo.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match {

// One move the player could make: the item at Pos moving one step in Dir,
// the powerup the match would create (INVALID for a plain line of three)
// and the cells of that match, the moved item's destination included.
struct PossibleMatchData {
    State::Common::PositionInfo Pos;
    Direction Dir = Direction::RIGHT;
    PowerupKind Powerup = PowerupKind::INVALID;
    MatchCells Match;
};

}  // namespace Velmoran::Game::Match
