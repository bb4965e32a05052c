#pragma once
#include <vector>

#include "match/model/Field.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// The passes of the direction arrows' wave over the current sublevel: the
// first pass is its spawn positions; each later one the cells the previous
// pass leads to (a cell's next position and, for a cell without a portal,
// the two cells beside that one across the fall), each reached only once.
// A pass lists the board cells it lights, so it may be empty; the wave ends
// after the pass that reached nothing new.
void CalcDirectionWave(const Field& field, std::vector<std::vector<State::Common::PositionInfo>>& passes);

}  // namespace Velmoran::Game::Match
