#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>

// Arithmetic on the game's counts (balances, stars, boosters, lives, chests,
// streaks, attempts) that cannot wrap: a sum is held within its range
// instead of overflowing.
//
//   AddToCount(2147483637, 25)  ->  2147483647
//   AddToCount(3, -5)           ->  0

namespace Quenzal::Utils {

// count + delta within [0, INT_MAX].
constexpr int AddToCount(int count, std::int64_t delta) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + delta, 0, INT_MAX));
}

// a + b within int's whole range.
constexpr int SaturatingAdd(int a, std::int64_t b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

}  // namespace Quenzal::Utils
