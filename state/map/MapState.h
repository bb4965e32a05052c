#pragma once
#include <cstdint>

#include "state/defs/ExactEnumNames.h"

namespace Velmoran::State {

// A map's own state, saved by name and read back in exact case.
#define VELMORAN_MAP_STATES(X) X(DISABLED, 0) X(BLOCKED_BY_TUTORIAL, 1) X(IN_PROGRESS, 2)
QUENZAL_NAMED_ENUM(MapState, std::int32_t, VELMORAN_MAP_STATES)

}  // namespace Velmoran::State

VELMORAN_EXACT_ENUM_NAMES(Velmoran::State::MapState)
