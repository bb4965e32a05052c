#pragma once
#include <memory>

#include "platform/Routine.h"

namespace Engine {

class Component;
class GameObject;

// Runs the routines of one Runtime. The frame loop calls the two phases; the
// object model tells it when hosts go away.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    // Binds the routine to its host and runs its first step now.
    RoutineHandle Start(Component& host, Routine routine);
    void Stop(const RoutineHandle& handle);
    // Ends every routine hosted by `host` (it was destroyed, or its object
    // deactivated).
    void StopAll(const Component& host);

    // Frame phases.
    void RunRoutinePhase();    // resumes routines whose wait is over
    void RunEndOfFramePhase(); // resumes EndOfFrame waits
    bool HasRunning() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
