#pragma once
#include <span>
#include <vector>

#include "match/model/Field.h"
#include "platform/render/Rect.h"

namespace Velmoran::Game::Match {

// The dark pieces that cover the board around some of its cells, in world
// units on the board's object: one piece on each side of the current
// rectangle (left, right, top, bottom), reaching `margin` beyond it, then,
// column by column and row by row, one cell-sized piece on every position of
// the rectangle that is not in `uncovered`, whether the board has a cell
// there or not.
struct BoardMask {
    static std::vector<Engine::Rect> Pieces(const Field& field, std::span<const State::Common::PositionInfo> uncovered,
                                            float margin);
};

}  // namespace Velmoran::Game::Match
