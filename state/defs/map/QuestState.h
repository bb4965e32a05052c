/*
 * Lists the quest states once, as pairs of name and number for the enum macro.
 */
#pragma once
#include <cstdint>

#include "state/defs/ExactEnumNames.h"

namespace Velmoran::State {

// READY_TO_COMPLETE (3) lies above COMPLETED (2), so compare by name, not with "state >=
// COMPLETED".
#define VELMORAN_QUEST_STATES(X) \
    X(DISABLED, 0) X(IN_PROGRESS, 1) X(COMPLETED, 2) X(READY_TO_COMPLETE, 3) X(READY_TO_APPEAR, 4)
QUENZAL_NAMED_ENUM(QuestState, std::int32_t, VELMORAN_QUEST_STATES)

}  // namespace Velmoran::State

VELMORAN_EXACT_ENUM_NAMES(Velmoran::State::QuestState)
