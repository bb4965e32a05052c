#include "platform/internal/RoutineScheduler.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Debug.h"
#include "platform/internal/FrameTime.h"
#include "platform/GameObject.h"
#include "platform/internal/RoutineState.h"
#include "platform/Time.h"

namespace Engine {
namespace {

using Kind = Detail::RoutineWait::Kind;
// Parked routines by the order they started waiting.
using Queue = std::map<std::uint64_t, std::shared_ptr<RoutineState>>;

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// The host's object, for log lines; null once the host is gone or detached.
const GameObject* ContextOf(const Component* host) {
    if (!host || host->weak_from_this().expired() || host->IsDestroyed()) return nullptr;
    return &host->Object();
}

// Why `host` cannot run routines, or null when it can.
const char* HostProblem(const Component& host) {
    if (host.weak_from_this().expired()) return "the host component is not attached to an object";
    if (host.IsDestroyed()) return "the host component is destroyed";
    if (!host.Object().ActiveInHierarchy()) return "the host object is inactive";
    return nullptr;
}

bool HostGone(const RoutineState& state) {
    const auto host = state.hostLife.lock();
    return !host || host->IsDestroyed();
}

bool ConditionMet(RoutineState& state) {
    try {
        return state.wait.isOver();
    } catch (...) {
        state.waitError = std::current_exception();
        return true;
    }
}

bool IsDue(RoutineState& state) {
    if (Time::FrameCount() <= state.parkedInFrame) return false;
    switch (state.wait.kind) {
        case Kind::GameSeconds: return HasReached(Time::TimeSinceStart(), state.wakeTime);
        case Kind::RealSeconds: return HasReached(Time::RealtimeSinceStartup(), state.wakeTime);
        case Kind::Condition: return ConditionMet(state);
        case Kind::NextFrame:
        case Kind::EndOfFrame: break;
    }
    return true;
}

}  // namespace

struct RoutineScheduler::Impl {
    std::map<std::uint64_t, std::shared_ptr<RoutineState>> live;  // by start order
    Queue frameWaits;
    Queue endOfFrameWaits;
    std::uint64_t nextStart = 1;
    std::uint64_t nextPark = 1;

    Queue& QueueFor(Kind kind) { return kind == Kind::EndOfFrame ? endOfFrameWaits : frameWaits; }

    void Park(RoutineState& state, std::coroutine_handle<> resumePoint, Detail::RoutineWait wait) {
        if (state.over) return;  // stopped during this step: its resumer releases it
        state.resumePoint = resumePoint;
        state.parkedInFrame = Time::FrameCount();
        if (wait.kind == Kind::GameSeconds) state.wakeTime = Time::TimeSinceStart() + wait.seconds;
        if (wait.kind == Kind::RealSeconds) state.wakeTime = Time::RealtimeSinceStartup() + wait.seconds;
        state.parkOrder = nextPark++;
        QueueFor(wait.kind).emplace(state.parkOrder, live.at(state.startOrder));
        state.wait = std::move(wait);
    }

    void Unpark(RoutineState& state) {
        if (!state.parkOrder) return;
        QueueFor(state.wait.kind).erase(std::exchange(state.parkOrder, 0));
    }

    // The caller keeps `state` alive across the call.
    void Resume(RoutineState& state) {
        const auto keepHost = state.hostLife.lock();
        state.running = true;
        std::exchange(state.resumePoint, {}).resume();
        state.running = false;
        if (state.root.done()) state.over = true;
        if (state.over) Release(state);
    }

    void Stop(RoutineState& state) {
        if (state.over) return;
        state.over = true;
        Unpark(state);
        // A routine stopped from inside its own step is released once the step suspends.
        if (!state.running) Release(state);
    }

    // Destroys the frames of a routine that is over and not executing.
    void Release(RoutineState& state) {
        const auto it = live.find(state.startOrder);
        if (it == live.end()) return;
        const auto keepState = std::move(it->second);
        live.erase(it);
        const auto keepHost = state.hostLife.lock();
        const auto root = std::exchange(state.root, {});
        if (root.done() && root.promise().error) {
            Debug::LogException("Routine ended by an exception: " + Describe(root.promise().error),
                                ContextOf(keepHost.get()));
        }
        root.destroy();
    }

    // Resumes, in order, the routines parked on `queue` before this call whose
    // wait is over. Steps may park, start and stop routines meanwhile.
    void RunQueue(Queue& queue, bool endOfFrame) {
        const std::uint64_t parkedBefore = nextPark;
        for (auto it = queue.begin(); it != queue.end() && it->first < parkedBefore;) {
            const std::uint64_t order = it->first;
            const auto state = it->second;
            if (HostGone(*state)) {
                Stop(*state);
            } else if ((endOfFrame || IsDue(*state)) && state->parkOrder == order) {
                Unpark(*state);
                Resume(*state);
            }
            it = queue.upper_bound(order);
        }
    }
};

RoutineScheduler::RoutineScheduler() : impl_(std::make_unique<Impl>()) {}

// Routines still alive when the engine goes away lose their frames here, so
// their locals' destructors run.
RoutineScheduler::~RoutineScheduler() {
    while (!impl_->live.empty()) impl_->Stop(*impl_->live.begin()->second);
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.handle_) return {};
    if (const char* problem = HostProblem(host)) {
        Debug::LogError(std::string("Routine not started: ") + problem, ContextOf(&host));
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->scheduler = impl_.get();
    state->host = &host;
    state->hostLife = host.weak_from_this();
    state->startOrder = impl_->nextStart++;
    state->root = std::exchange(routine.handle_, {});
    state->root.promise().state = state.get();
    state->resumePoint = state->root;
    impl_->live.emplace(state->startOrder, state);

    RoutineHandle handle;
    handle.state_ = state;
    impl_->Resume(*state);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (const auto state = handle.state_.lock(); state && state->scheduler == impl_.get()) impl_->Stop(*state);
}

void RoutineScheduler::StopAll(const Component& host) {
    std::vector<std::shared_ptr<RoutineState>> hosted;
    for (const auto& [order, state] : impl_->live)
        if (state->host == &host) hosted.push_back(state);
    for (const auto& state : hosted) impl_->Stop(*state);
}

void RoutineScheduler::RunRoutinePhase() { impl_->RunQueue(impl_->frameWaits, false); }

void RoutineScheduler::RunEndOfFramePhase() { impl_->RunQueue(impl_->endOfFrameWaits, true); }

bool RoutineScheduler::HasRunning() const { return !impl_->live.empty(); }

void Detail::Park(RoutineState& state, std::coroutine_handle<> resumePoint, RoutineWait wait) {
    state.scheduler->Park(state, resumePoint, std::move(wait));
}

// A handle's questions are answered by the scheduler that owns the state.
bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && !state->over;
}

void RoutineHandle::Stop() {
    if (const auto state = state_.lock()) state->scheduler->Stop(*state);
}

}  // namespace Engine
