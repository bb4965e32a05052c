#include "platform/internal/RoutineScheduler.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/internal/FrameTime.h"
#include "platform/internal/RoutineFramePool.h"
#include "platform/internal/RoutineState.h"

namespace Engine {
namespace {

using Kind = Detail::RoutineWait::Kind;

// A parked routine in a wait list. Once the routine is stopped its park order
// changes, and the entry is dropped when the list is next run; the scheduler
// keeps a released routine's state until then.
struct Entry {
    std::uint64_t order = 0;
    RoutineState* state = nullptr;
};

// Timed waits by due time, then by the order they started waiting. They are
// taken out as soon as the routine stops.
struct TimerKey {
    double due;
    std::uint64_t order;
    auto operator<=>(const TimerKey&) const = default;
};
// Their nodes, like the routines' states, come from the routine frames' pool.
using Timers = std::map<TimerKey, RoutineState*, std::less<>,
                        Detail::RoutineFrameAllocator<std::pair<const TimerKey, RoutineState*>>>;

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

// Whether the host still exists and is not destroyed. A destroyed host is
// kept by the destroyer until the next frame and stops its routines itself;
// this catches a host freed without being destroyed.
bool HostAlive(const RoutineState& state) { return !state.hostLife.expired() && !state.host->IsDestroyed(); }

bool ConditionMet(RoutineState& state) {
    try {
        return state.wait.join ? !state.wait.joined.IsRunning() : state.wait.isOver();
    } catch (...) {
        state.waitError = std::current_exception();
        return true;
    }
}

}  // namespace

struct RoutineScheduler::Impl {
    explicit Impl(const FrameTime& frameTime) : time(frameTime) {}

    const FrameTime& time;
    RoutineState* firstLive = nullptr;  // the live routines, in start order
    RoutineState* lastLive = nullptr;
    // Live routines per host.
    std::unordered_map<const Component*, int, std::hash<const Component*>, std::equal_to<>,
                       Detail::RoutineFrameAllocator<std::pair<const Component* const, int>>>
        hostedCount;
    Timers gameTimers;
    Timers realTimers;
    std::vector<Entry> frameWaits;       // next frame and polled, in park order
    std::vector<Entry> endOfFrameWaits;  // in park order
    std::vector<Entry> running;          // the list being run (kept to reuse its memory)
    std::vector<std::shared_ptr<RoutineState>> retired;  // released while a list entry points to them
    std::uint64_t nextPark = 1;
    // The walk of the frame waits under way: the first park order made
    // during it, its place in `running` and the entries it keeps there.
    bool walkingFrames = false;
    std::uint64_t walkStart = 0;
    std::size_t walkAt = 0;
    std::size_t walkKept = 0;

    Timers* TimersFor(Kind kind) {
        if (kind == Kind::GameSeconds) return &gameTimers;
        if (kind == Kind::RealSeconds) return &realTimers;
        return nullptr;
    }

    void Park(RoutineState& state, std::coroutine_handle<> resumePoint, Detail::RoutineWait&& wait) {
        if (state.over) return;  // stopped during this step: its resumer releases it
        state.resumePoint = resumePoint;
        state.parkedInFrame = time.frameCount;
        state.parkOrder = nextPark++;
        // A wait of zero or less is due at once, that is in the next frame.
        const double seconds = std::max(wait.seconds, 0.0);
        if (wait.kind == Kind::GameSeconds) state.wakeTime = time.timeSinceStart + seconds;
        if (wait.kind == Kind::RealSeconds) state.wakeTime = time.realtimeSinceStartup + seconds;
        if (Timers* timers = TimersFor(wait.kind)) {
            timers->emplace(TimerKey{state.wakeTime, state.parkOrder}, &state);
        } else if (RoutineState* joined = wait.join ? LiveState(wait.joined) : nullptr) {
            state.nextJoiner = std::exchange(joined->firstJoiner, &state);
            state.listed = true;
        } else {
            auto& list = wait.kind == Kind::EndOfFrame ? endOfFrameWaits : frameWaits;
            list.push_back({state.parkOrder, &state});
            state.listed = true;
        }
        state.wait = std::move(wait);
    }

    // The state of a routine of this scheduler that is not over yet, or null.
    RoutineState* LiveState(const RoutineHandle& handle) {
        const auto state = handle.state_.lock();
        return state && state->scheduler == this && !state->over ? state.get() : nullptr;
    }

    // The routines waiting for `ended` join the frame waits at their place
    // in park order, as if they had been asked there all along: one whose
    // place the frame's walk has not reached yet resumes in this walk.
    void EnlistJoiners(RoutineState& ended) {
        for (RoutineState* joiner = std::exchange(ended.firstJoiner, nullptr); joiner;) {
            RoutineState& state = *joiner;
            joiner = std::exchange(state.nextJoiner, nullptr);
            if (!state.parkOrder) {
                state.listed = false;  // stopped meanwhile
                continue;
            }
            const Entry entry{state.parkOrder, &state};
            const auto byOrder = [](const Entry& a, const Entry& b) { return a.order < b.order; };
            if (!walkingFrames || entry.order >= walkStart) {
                frameWaits.insert(std::upper_bound(frameWaits.begin(), frameWaits.end(), entry, byOrder), entry);
            } else if (entry.order > running[walkAt].order) {
                const auto from = running.begin() + static_cast<std::ptrdiff_t>(walkAt + 1);
                running.insert(std::upper_bound(from, running.end(), entry, byOrder), entry);
            } else {
                const auto keptEnd = running.begin() + static_cast<std::ptrdiff_t>(walkKept);
                running.insert(std::upper_bound(running.begin(), keptEnd, entry, byOrder), entry);
                ++walkKept;
                ++walkAt;
            }
        }
    }

    // Lists drop their stale entries lazily; timers are taken out at once.
    void Unpark(RoutineState& state) {
        if (!state.parkOrder) return;
        if (Timers* timers = TimersFor(state.wait.kind)) timers->erase(TimerKey{state.wakeTime, state.parkOrder});
        state.parkOrder = 0;
    }

    void Link(std::shared_ptr<RoutineState> owner) {
        RoutineState& state = *owner;
        state.previousLive = lastLive;
        (lastLive ? lastLive->nextLive : firstLive) = &state;
        lastLive = &state;
        state.self = std::move(owner);
    }

    // Takes the routine off the live list; the caller gets its ownership.
    std::shared_ptr<RoutineState> Unlink(RoutineState& state) {
        (state.previousLive ? state.previousLive->nextLive : firstLive) = state.nextLive;
        (state.nextLive ? state.nextLive->previousLive : lastLive) = state.previousLive;
        state.previousLive = state.nextLive = nullptr;
        return std::move(state.self);
    }

    // Runs the routine's next step. The state stays live until this call
    // releases it.
    void Resume(RoutineState& state) {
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
        if (!state.self) return;
        EnlistJoiners(state);
        auto keepState = Unlink(state);
        if (const auto hosted = hostedCount.find(state.host); hosted != hostedCount.end() && --hosted->second == 0)
            hostedCount.erase(hosted);
        const auto root = std::exchange(state.root, {});
        if (root.done() && root.promise().error) {
            const auto host = state.hostLife.lock();
            Debug::LogException("Routine ended by an exception: " + Describe(root.promise().error),
                                ContextOf(host.get()));
        }
        root.destroy();
        if (state.listed) retired.push_back(std::move(keepState));
    }

    // Resumes a parked routine whose wait is over, or ends it when its host is gone.
    void Wake(RoutineState& state) {
        if (!HostAlive(state)) {
            Stop(state);
            return;
        }
        Unpark(state);
        Resume(state);
    }

    // Resumes, by due time, the timers due at `now` that were parked before
    // this frame. Steps may park, start and stop routines meanwhile.
    void RunTimers(Timers& timers, double now) {
        for (auto it = timers.begin(); it != timers.end() && HasReached(now, it->first.due);) {
            if (it->second->parkedInFrame >= time.frameCount) {
                ++it;
                continue;
            }
            const TimerKey key = it->first;
            Wake(*it->second);
            it = timers.upper_bound(key);
        }
    }

    bool IsDue(RoutineState& state) const {
        if (time.frameCount <= state.parkedInFrame) return false;
        return state.wait.kind != Kind::Condition || ConditionMet(state);
    }

    // Resumes, in park order, the routines parked on `list` before this call
    // whose wait is over; the others stay, ahead of those parked meanwhile.
    void RunList(std::vector<Entry>& list, bool endOfFrame) {
        running.swap(list);
        walkingFrames = !endOfFrame;
        walkStart = nextPark;
        walkKept = 0;
        for (walkAt = 0; walkAt < running.size(); ++walkAt) {
            const Entry entry = running[walkAt];
            RoutineState& state = *entry.state;
            if (state.parkOrder != entry.order) {
                state.listed = false;  // stopped meanwhile
            } else if (!HostAlive(state)) {
                state.listed = false;
                Stop(state);
            } else if (endOfFrame || IsDue(state)) {
                state.listed = false;
                Unpark(state);
                Resume(state);
            } else {
                running[walkKept++] = entry;
            }
        }
        walkingFrames = false;
        running.resize(walkKept);
        running.insert(running.end(), list.begin(), list.end());
        list.clear();
        list.swap(running);
        std::erase_if(retired, [](const auto& state) { return !state->listed; });
    }
};

RoutineScheduler::RoutineScheduler(const FrameTime& time) : impl_(std::make_unique<Impl>(time)) {}

// Routines still alive when the engine goes away lose their frames here, so
// their locals' destructors run.
RoutineScheduler::~RoutineScheduler() {
    while (impl_->firstLive) impl_->Stop(*impl_->firstLive);
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.handle_) return {};
    if (const char* problem = HostProblem(host)) {
        Debug::LogError(std::string("Routine not started: ") + problem, ContextOf(&host));
        return {};
    }
    auto state = std::allocate_shared<RoutineState>(Detail::RoutineFrameAllocator<RoutineState>());
    state->scheduler = impl_.get();
    state->host = &host;
    state->hostLife = host.weak_from_this();
    state->root = std::exchange(routine.handle_, {});
    state->root.promise().state = state.get();
    state->resumePoint = state->root;
    impl_->Link(state);
    ++impl_->hostedCount[&host];

    RoutineHandle handle;
    handle.state_ = state;
    handle.seen_ = state.get();
    impl_->Resume(*state);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (const auto state = handle.state_.lock(); state && state->scheduler == impl_.get()) impl_->Stop(*state);
}

void RoutineScheduler::StopAll(const Component& host) {
    if (!impl_->hostedCount.contains(&host)) return;
    std::vector<std::shared_ptr<RoutineState>> hosted;
    for (RoutineState* state = impl_->firstLive; state; state = state->nextLive)
        if (state->host == &host) hosted.push_back(state->self);
    for (const auto& state : hosted) impl_->Stop(*state);
}

void RoutineScheduler::RunRoutinePhase() {
    impl_->RunTimers(impl_->gameTimers, impl_->time.timeSinceStart);
    impl_->RunTimers(impl_->realTimers, impl_->time.realtimeSinceStartup);
    impl_->RunList(impl_->frameWaits, false);
}

void RoutineScheduler::RunEndOfFramePhase() { impl_->RunList(impl_->endOfFrameWaits, true); }

bool RoutineScheduler::HasRunning() const { return impl_->firstLive != nullptr; }

bool RoutineScheduler::HasFrameWaits() const {
    const auto parked = [](const Entry& entry) { return entry.state->parkOrder == entry.order; };
    // A join on a routine still running needs no frame of its own.
    const auto needsFrames = [&](const Entry& entry) {
        return parked(entry) && (!entry.state->wait.join || ConditionMet(*entry.state));
    };
    return std::ranges::any_of(impl_->frameWaits, needsFrames) || std::ranges::any_of(impl_->endOfFrameWaits, parked);
}

std::optional<double> RoutineScheduler::NextGameTimeDue() const {
    if (impl_->gameTimers.empty()) return std::nullopt;
    return impl_->gameTimers.begin()->first.due;
}

std::optional<double> RoutineScheduler::NextRealTimeDue() const {
    if (impl_->realTimers.empty()) return std::nullopt;
    return impl_->realTimers.begin()->first.due;
}

void Detail::Park(RoutineState& state, std::coroutine_handle<> resumePoint, RoutineWait&& wait) {
    state.scheduler->Park(state, resumePoint, std::move(wait));
}

// A handle's questions are answered by the scheduler that owns the state.
bool RoutineHandle::IsRunning() const { return !state_.expired() && !seen_->over; }

void RoutineHandle::Stop() {
    if (const auto state = state_.lock()) state->scheduler->Stop(*state);
}

}  // namespace Engine
