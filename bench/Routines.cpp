// Cost of the routine scheduler: a frame with many parked routines, and the
// start-to-finish cost of a short routine. Each is measured beside a plain
// reference doing the same work without the engine: bare coroutines resumed
// from a vector, and the same frame loop with no routines at all.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Runtime.h"

namespace {

class Host : public Engine::Component {};

Engine::Routine EveryFrame() {
    for (;;) co_await Engine::NextFrame{};
}

Engine::Routine Sleeping() {
    for (;;) co_await Engine::WaitForSeconds{1000};
}

Engine::Routine OneStep() {
    co_await Engine::NextFrame{};
}

// One frame with `range(0)` routines running `body`.
void FrameWith(benchmark::State& state, Engine::Routine (*body)()) {
    Engine::Runtime runtime;
    auto& host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    for (int i = 0; i < state.range(0); ++i) host.StartRoutine(body());
    for (auto _ : state) runtime.RunFrame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_FrameResumingRoutines(benchmark::State& state) { FrameWith(state, EveryFrame); }
void BM_FrameWithSleepingRoutines(benchmark::State& state) { FrameWith(state, Sleeping); }
BENCHMARK(BM_FrameResumingRoutines)->Arg(100)->Arg(1000);
BENCHMARK(BM_FrameWithSleepingRoutines)->Arg(100)->Arg(1000);

// Start, one frame, end: frame allocation, parking and release.
void BM_ShortRoutineLifetime(benchmark::State& state) {
    Engine::Runtime runtime;
    auto& host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) host.StartRoutine(OneStep());
        runtime.RunFrame(1.0 / 60);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ShortRoutineLifetime);

// --- References -------------------------------------------------------------

// A bare coroutine: suspends at every co_await, owned by its handle.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Bare BareEveryFrame() {
    for (;;) co_await std::suspend_always{};
}

Bare BareOneStep() {
    co_await std::suspend_always{};
}

// The frame loop alone: what a frame costs with nothing parked.
void BM_ReferenceEmptyFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::GameObject::Create("Host")->AddComponent<Host>();
    for (auto _ : state) runtime.RunFrame(1.0 / 60);
}
BENCHMARK(BM_ReferenceEmptyFrame);

// The frame loop plus `range(0)` bare coroutines resumed from a vector.
void BM_ReferenceResumingCoroutines(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::GameObject::Create("Host")->AddComponent<Host>();
    std::vector<Bare> routines;
    for (int i = 0; i < state.range(0); ++i) routines.push_back(BareEveryFrame());
    for (auto _ : state) {
        runtime.RunFrame(1.0 / 60);
        for (const Bare& routine : routines) routine.handle.resume();
    }
    for (const Bare& routine : routines) routine.handle.destroy();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReferenceResumingCoroutines)->Arg(100)->Arg(1000);

// The frame loop plus 100 bare coroutines made, resumed to their end and freed.
void BM_ReferenceShortCoroutineLifetime(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::GameObject::Create("Host")->AddComponent<Host>();
    std::vector<Bare> routines;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) routines.push_back(BareOneStep());
        runtime.RunFrame(1.0 / 60);
        for (const Bare& routine : routines) {
            routine.handle.resume();
            routine.handle.destroy();
        }
        routines.clear();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ReferenceShortCoroutineLifetime);

}  // namespace
