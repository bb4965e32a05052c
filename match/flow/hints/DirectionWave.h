#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "match/model/Field.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// The passes of the direction arrows' wave over the current sublevel: the
// first pass is its spawn positions; each later one the cells the previous
// pass leads to (a cell's next position and, for a cell without a portal,
// the two cells beside that one across the fall), each reached only once.
// A pass lists the board cells it lights, so it may be empty; the wave ends
// after the pass that reached nothing new. The wave keeps its storage from
// one calculation to the next, so a wave over a board it met before
// allocates nothing.
class DirectionWave {
public:
    void Calc(const Field& field);
    std::size_t PassCount() const { return passEnds_.size(); }
    std::span<const State::Common::PositionInfo> Pass(std::size_t pass) const;

private:
    void Reach(const Field& field, State::Common::PositionInfo pos);

    std::vector<State::Common::PositionInfo> lit_;  // every pass's cells, pass after pass
    std::vector<std::size_t> passEnds_;             // where each pass ends in lit_
    std::vector<State::Common::PositionInfo> current_;
    std::vector<State::Common::PositionInfo> next_;
    std::vector<char> shownCell_;                         // per board cell
    std::vector<State::Common::PositionInfo> shownOther_;  // reached positions off the board
};

}  // namespace Velmoran::Game::Match
