#pragma once
// What a routine body can co_await, and the promise that routes each kind to
// the scheduler. Included at the end of Routine.h; not meant to be included on
// its own.
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/AsyncOperation.h"
#include "platform/Routine.h"

namespace Engine::Detail {

// What a parked routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Condition, EndOfFrame };
    Kind kind = Kind::NextFrame;
    double seconds = 0;            // GameSeconds, RealSeconds
    std::function<bool()> isOver;  // Condition, asked once per frame
    // A Condition that is the end of another routine: until that routine is
    // over, its own wait decides when anything can happen, so the clock may
    // jump over the frames between. Asked through `joined` (no function).
    bool join = false;
    RoutineHandle joined{};
};

// Memory of routine frames, from a pool of the calling thread (see
// internal/RoutineFramePool.cpp); a frame is released with its size.
void* AllocateRoutineFrame(std::size_t size);
void ReleaseRoutineFrame(void* frame, std::size_t size) noexcept;

// Scheduler side of the awaiters.
void Park(RoutineState& state, std::coroutine_handle<> resumePoint, RoutineWait&& wait);
bool IsOver(const RoutineState& state);
// A wait's own check that threw (a predicate, a custom wait) hands its error
// to the routine, which sees it come out of the co_await.
void RethrowWaitError(RoutineState& state);

class WaitAwaiter {
public:
    WaitAwaiter(RoutineState* state, RoutineWait wait) : state_(state), wait_(std::move(wait)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> resumePoint) { Park(*state_, resumePoint, std::move(wait_)); }
    void await_resume() const { RethrowWaitError(*state_); }

private:
    RoutineState* state_;
    RoutineWait wait_;
};

// At its end a nested routine hands control straight back to its caller,
// unless the routine was stopped meanwhile.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle ending) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace Engine::Detail

namespace Engine {

struct Routine::promise_type {
    RoutineState* state = nullptr;         // set when started, or when awaited as a nested step
    std::coroutine_handle<> continuation;  // the caller of a nested routine
    std::exception_ptr error;              // what escaped the body

    static void* operator new(std::size_t size) { return Detail::AllocateRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { Detail::ReleaseRoutineFrame(frame, size); }

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Detail::FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    Detail::WaitAwaiter await_transform(WaitForSeconds wait) const {
        return Wait({Kind::GameSeconds, wait.seconds, {}});
    }
    Detail::WaitAwaiter await_transform(WaitForRealSeconds wait) const {
        return Wait({Kind::RealSeconds, wait.seconds, {}});
    }
    Detail::WaitAwaiter await_transform(NextFrame) const { return Wait({}); }
    Detail::WaitAwaiter await_transform(EndOfFrame) const { return Wait({Kind::EndOfFrame, 0, {}}); }
    Detail::WaitAwaiter await_transform(WaitUntil wait) const {
        return Wait({Kind::Condition, 0, std::move(wait.predicate)});
    }
    Detail::WaitAwaiter await_transform(WaitWhile wait) const {
        return Wait({Kind::Condition, 0, [p = std::move(wait.predicate)] { return !p(); }});
    }
    Detail::WaitAwaiter await_transform(const RoutineHandle& other) const {
        return Wait({Kind::Condition, 0, {}, true, other});
    }
    // A null custom wait or operation (a load that could not start) waits one frame.
    template <std::derived_from<CustomWait> W>
    Detail::WaitAwaiter await_transform(std::shared_ptr<W> wait) const {
        if (!wait) return Wait({});
        return Wait({Kind::Condition, 0, [wait] { return !wait->KeepWaiting(); }});
    }
    template <std::derived_from<AsyncOperation> Op>
    Detail::WaitAwaiter await_transform(std::shared_ptr<Op> operation) const {
        if (!operation) return Wait({});
        return Wait({Kind::Condition, 0, [operation] { return operation->IsDone(); }});
    }
    Routine&& await_transform(Routine&& nested) const noexcept {
        if (nested.handle_) nested.handle_.promise().state = state;
        return std::move(nested);
    }

private:
    using Kind = Detail::RoutineWait::Kind;
    Detail::WaitAwaiter Wait(Detail::RoutineWait wait) const { return {state, std::move(wait)}; }
};

inline std::coroutine_handle<> Detail::FinalAwaiter::await_suspend(Routine::Handle ending) noexcept {
    const auto& promise = ending.promise();
    if (promise.continuation && !IsOver(*promise.state)) return promise.continuation;
    return std::noop_coroutine();
}

}  // namespace Engine
