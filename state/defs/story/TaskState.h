#pragma once
#include <cstdint>

#include "state/defs/ExactEnumNames.h"

namespace Velmoran::State::Task {

// CLOSED also stands for "nothing known about the task".
#define VELMORAN_TASK_STATES(X) X(CLOSED, 0) X(COMPLETED, 1)
QUENZAL_NAMED_ENUM(TaskState, std::int32_t, VELMORAN_TASK_STATES)

}  // namespace Velmoran::State::Task

VELMORAN_EXACT_ENUM_NAMES(Velmoran::State::Task::TaskState)
