#pragma once
#include <cstdint>

#include "state/defs/ExactEnumNames.h"

namespace Velmoran::State {

// A level's stored state, spelled exactly in rules and saves. There is no value 1.
#define VELMORAN_LEVEL_STATES(X) X(DISABLED, -1) X(ACTIVE, 0) X(COMPLETED, 2)
QUENZAL_NAMED_ENUM(LevelState, std::int32_t, VELMORAN_LEVEL_STATES)

}  // namespace Velmoran::State

VELMORAN_EXACT_ENUM_NAMES(Velmoran::State::LevelState)
