#pragma once
#include <vector>

#include "match/model/IntRect.h"
#include "common/BoosterName.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// The positions an in-level booster applied at `cell` hits, in the order they
// are added, clipped to the board's current rectangle `rect` (positions of
// the rectangle without a cell stay in): the potion the cell itself, the wand
// the cell's whole row then its whole column (the crossing once, where the
// row put it), the hat the 3 x 3 block column by column, bottom to top.
// `result` is emptied first. Any other booster throws std::logic_error.
void CalcBoosterImpactRegion(State::BoosterName booster, State::Common::PositionInfo cell, const IntRect& rect,
                             std::vector<State::Common::PositionInfo>& result);

}  // namespace Velmoran::Game::Match
