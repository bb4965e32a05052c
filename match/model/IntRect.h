#pragma once
#include <algorithm>
#include <cstdint>

#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// A rectangle of board positions from (x, y) spanning width by height; a
// negative size spans to the left or down.
struct IntRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool Contains(State::Common::PositionInfo p) const {
        return std::min(x, x + width) <= p.Col && p.Col < std::max(x, x + width) &&
               std::min(y, y + height) <= p.Row && p.Row < std::max(y, y + height);
    }
    friend bool operator==(const IntRect&, const IntRect&) = default;
};

}  // namespace Velmoran::Game::Match
