#pragma once
#include <cstdint>
#include <limits>

namespace Quenzal::Utils::CounterUtils {

// The count after one more event, held at the largest int: a counter read
// from a save may stand at the maximum already, and counting past it must
// neither wrap around nor overflow.
constexpr std::int32_t Incremented(std::int32_t count) {
    return count < std::numeric_limits<std::int32_t>::max() ? count + 1 : count;
}

}  // namespace Quenzal::Utils::CounterUtils
