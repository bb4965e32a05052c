#pragma once
#include <coroutine>
#include <functional>
#include <memory>

namespace Engine {

class Component;
class AsyncOperation;
struct RoutineState;

// A resumable step sequence (C++20 coroutine). A function returning Routine is
// a routine body; it does nothing until started on a host component with
// Component::StartRoutine, which runs its first step inside the call.
//
//   Engine::Routine Blink(Engine::GameObject& o) {
//       o.SetActive(false);
//       co_await Engine::WaitForSeconds{0.5f};
//       o.SetActive(true);
//   }
//   handle = component.StartRoutine(Blink(obj));
//
// Inside a routine, `co_await OtherRoutine()` runs the other routine on the
// same host: its first step runs at once, and the caller resumes right when
// it ends. An exception escaping the nested routine comes out of that
// co_await. `co_await handle` (a RoutineHandle) waits for a routine started
// separately. An exception escaping the outermost step is logged as an engine
// exception and ends that routine only.
class Routine {
public:
    struct promise_type;  // defined in RoutineAwaiters.h
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine from another routine runs it as a nested step.
    bool await_ready() const noexcept { return !handle_; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_{};
};

// Handle of a started routine; it knows when the routine is over (finished,
// stopped, or ended by an exception or by its host going away).
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop();

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineState> state_;
    // The state itself while `state_` has not expired: routines live on the
    // main thread alone, so a question asked there needs no lock of the state.
    const RoutineState* seen_ = nullptr;
};

// Waits. Every wait takes at least one frame, a zero or negative one included,
// and never resumes in the frame it was started in. Timed waits that fall due
// in the same frame resume by due time, whatever the frame's length, so game
// time alone decides their order; equal due times go in the order the
// routines started waiting. Next-frame and polled waits resume after them,
// in the order they started waiting.
struct WaitForSeconds {      // game time, scaled by the time scale
    float seconds;
};
struct WaitForRealSeconds {  // unscaled time
    float seconds;
};
struct NextFrame {};         // resumes in the next frame's routine phase
struct EndOfFrame {};        // resumes at the end of this frame, after late steps
struct WaitUntil {           // polled once per frame
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
// A custom wait object asked once per frame whether to keep waiting.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};

}  // namespace Engine

// Awaiter plumbing (await_transform and friends) is provided by the
// implementation header below, so that routine bodies can co_await each wait
// kind, a std::shared_ptr<CustomWait>, or a std::shared_ptr<AsyncOperation>.
#include "platform/RoutineAwaiters.h"
