#pragma once
#include <cstdint>

namespace Quenzal::Utils {

// Tags of the downloadable content groups; the values between are unused.
enum class NetBundleTags : int32_t {
    startup = 0,
    post_startup = 40,
    extra_map = 41,
    extra_map_food_court = 42,
};

}  // namespace Quenzal::Utils
