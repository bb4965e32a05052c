// Cost of the routine scheduler: a frame with many parked routines, and the
// start-to-finish cost of a short routine.
#include <benchmark/benchmark.h>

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

}  // namespace
