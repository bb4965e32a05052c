#pragma once
#include <memory>
#include <optional>

#include "platform/Routine.h"

namespace Engine {

class Component;
struct FrameTime;

// Runs the routines of one Runtime. The frame loop calls the two phases; the
// object model tells it when hosts go away.
//
// Timed waits sit in queues ordered by due time, so a sleeping routine costs
// nothing until it falls due; next-frame and polled waits sit in one list in
// the order they started waiting. The routine phase resumes the due game-time
// waits by due time, then the due real-time waits by due time, then the
// next-frame and polled waits (due at the frame itself, no earlier than any
// timer that fell due since the last one). Equal due times go in the order
// the routines started waiting.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& time);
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

    // For jumping the clock: whether a routine waits on the next frame or a
    // per-frame check (a wait for another routine counts only once that
    // routine is over), and the earliest due times of the timed waits.
    bool HasFrameWaits() const;
    std::optional<double> NextGameTimeDue() const;
    std::optional<double> NextRealTimeDue() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
