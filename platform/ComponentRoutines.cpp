// The routine calls of Component, served by the running engine's scheduler.
#include "platform/Component.h"
#include "platform/Runtime.h"
#include "platform/internal/RoutineScheduler.h"

namespace Engine {

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Current().Routines().Start(*this, std::move(routine));
}

// Without an engine nothing runs, so there is nothing to stop.
void Component::StopRoutine(const RoutineHandle& handle) {
    if (Runtime::Exists()) Runtime::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Runtime::Exists()) Runtime::Current().Routines().StopAll(*this);
}

}  // namespace Engine
