#pragma once
#include <cstdint>

namespace Velmoran::Game::Match {

// An item or item-blocker id interned at level load; the board compares and
// counts these instead of strings.
using IdIndex = int16_t;
inline constexpr IdIndex NoId = -1;

}  // namespace Velmoran::Game::Match
