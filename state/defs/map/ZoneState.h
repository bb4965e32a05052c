/*
 * Lists the zone states once, as pairs of name and number for the enum macro.
 */
#pragma once
#include <cstdint>

#include "state/defs/ExactEnumNames.h"

namespace Velmoran::State {

// Zero is LOCKED, so a value-initialized ZoneState{} is LOCKED, not DISABLED (-1).
#define VELMORAN_ZONE_STATES(X)                                                 \
    X(DISABLED, -1) X(LOCKED, 0) X(IN_PROGRESS, 1) X(COMPLETED, 2) X(READY_TO_ACTIVATE, 3) \
    X(READY_TO_UNLOCK, 4)
QUENZAL_NAMED_ENUM(ZoneState, std::int32_t, VELMORAN_ZONE_STATES)

}  // namespace Velmoran::State

VELMORAN_EXACT_ENUM_NAMES(Velmoran::State::ZoneState)
