#pragma once
#include <cstdint>

#include "core/utils/EnumNames.h"

namespace Quenzal::Utils {

// Quality tier of the content bundles; the names are the tier segment of
// content addresses. SD is never chosen.
#define QUENZAL_BUNDLES_TYPES(X) X(None, 0) X(LD, 1) X(SD, 2) X(HD, 3)
QUENZAL_NAMED_ENUM(BundlesType, std::int32_t, QUENZAL_BUNDLES_TYPES)
#undef QUENZAL_BUNDLES_TYPES

}  // namespace Quenzal::Utils
