// The routine calls of Component, served by the running engine's scheduler.
#include "platform/Component.h"
#include "platform/Runtime.h"
#include "platform/internal/RuntimeImpl.h"

namespace Engine {

namespace {
RoutineScheduler& Routines() { return *Runtime::Current().impl().routines; }
}  // namespace

RoutineHandle Component::StartRoutine(Routine routine) {
    return Routines().Start(*this, std::move(routine));
}

// Without an engine nothing runs, so there is nothing to stop.
void Component::StopRoutine(const RoutineHandle& handle) {
    if (Runtime::Exists()) Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Runtime::Exists()) Routines().StopAll(*this);
}

}  // namespace Engine
