#pragma once
#include <cstdint>

#include "core/utils/EnumNames.h"

namespace Quenzal::Utils {

// Tags of the downloadable content groups; the values between are unused.
// A tag's text form is its name.
#define QUENZAL_NET_BUNDLE_TAGS(X) X(startup, 0) X(post_startup, 40) X(extra_map, 41) X(extra_map_food_court, 42)
QUENZAL_NAMED_ENUM(NetBundleTags, std::int32_t, QUENZAL_NET_BUNDLE_TAGS)
#undef QUENZAL_NET_BUNDLE_TAGS

}  // namespace Quenzal::Utils
