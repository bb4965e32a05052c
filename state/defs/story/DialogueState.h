/*
 * Lists a dialogue's two states; saves hold their names, so a renamed state no longer reads back.
 */
#pragma once
#include <cstdint>

#include "state/defs/ExactEnumNames.h"

namespace Velmoran::State {

#define VELMORAN_DIALOGUE_STATES(X) X(NOT_SHOWN, 0) X(SHOWN, 1)
QUENZAL_NAMED_ENUM(DialogueState, std::int32_t, VELMORAN_DIALOGUE_STATES)

}  // namespace Velmoran::State

VELMORAN_EXACT_ENUM_NAMES(Velmoran::State::DialogueState)
