#include "platform/Routine.h"

#include <utility>

#include "platform/internal/RoutineState.h"

namespace Engine {

Routine::Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

// An unstarted routine, or a nested one whose caller's frame goes away, takes
// its frame (and the frames nested in it) along.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) {
    auto& promise = handle_.promise();
    if (Detail::IsOver(*promise.state)) return std::noop_coroutine();
    promise.continuation = awaiting;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

bool Detail::IsOver(const RoutineState& state) { return state.over; }

void Detail::RethrowWaitError(RoutineState& state) {
    if (!state.waitError) return;
    std::rethrow_exception(std::exchange(state.waitError, nullptr));
}

}  // namespace Engine
