#pragma once
#include <cstdint>

#include "core/utils/EnumNames.h"

namespace Quenzal::Utils {

// One output of the logger, as the "LogSettings" asset names it.
#define QUENZAL_HANDLER_TYPES(X) X(None, 0) X(FileHandler, 1) X(PlatformHandler, 2)

QUENZAL_NAMED_ENUM(HandlerType, std::int32_t, QUENZAL_HANDLER_TYPES)

}  // namespace Quenzal::Utils
