#pragma once
#include <cstdint>

namespace Velmoran::Game::Match {

// A step on the board in columns (x) and rows (y); adds to a PositionInfo.
struct Offset {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Offset operator-() const { return {-x, -y}; }
    friend constexpr Offset operator+(Offset a, Offset b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr bool operator==(Offset, Offset) = default;
};

}  // namespace Velmoran::Game::Match
