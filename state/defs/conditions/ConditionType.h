#pragma once
#include <cstdint>

#include "state/defs/ExactEnumNames.h"

namespace Velmoran::State {

// How one condition of an unlock rule counts: every NECESSITY condition must
// hold, and at least one SUFFICIENCY condition must hold.
#define VELMORAN_CONDITION_TYPES(X) X(NECESSITY, 0) X(SUFFICIENCY, 1)
QUENZAL_NAMED_ENUM(ConditionType, std::int32_t, VELMORAN_CONDITION_TYPES)

}  // namespace Velmoran::State

VELMORAN_EXACT_ENUM_NAMES(Velmoran::State::ConditionType)
