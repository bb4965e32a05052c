#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

#include "platform/Routine.h"
#include "platform/internal/RoutineScheduler.h"

namespace Engine {

// Book-keeping of one started routine. It owns itself while live (its
// scheduler lists it); handles watch it weakly; the awaiters of its frames
// reach it through their promises.
struct RoutineState {
    RoutineScheduler::Impl* scheduler = nullptr;
    const Component* host = nullptr;
    std::weak_ptr<Component> hostLife;
    Routine::Handle root;  // owns the outermost frame; nested frames hang off it

    // While the routine is live it owns itself and sits in its scheduler's
    // list of live routines, in start order.
    std::shared_ptr<RoutineState> self;
    RoutineState* previousLive = nullptr;
    RoutineState* nextLive = nullptr;

    // Where it resumes and on what, while parked.
    std::coroutine_handle<> resumePoint;
    Detail::RoutineWait wait;
    double wakeTime = 0;
    std::int64_t parkedInFrame = 0;
    std::uint64_t parkOrder = 0;  // 0 while not parked
    bool listed = false;          // an entry of a wait list points here, maybe a stale one
    // The routines waiting for this one to end, linked through `nextJoiner`:
    // they enter the frame waits only when it ends, so no frame asks them.
    RoutineState* firstJoiner = nullptr;
    RoutineState* nextJoiner = nullptr;
    std::exception_ptr waitError;

    bool running = false;  // one of its steps is executing right now
    bool over = false;     // finished or stopped: it never runs again
};

}  // namespace Engine
