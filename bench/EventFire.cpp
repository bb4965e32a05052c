/*
 * Times EventManager::Fire handing one prebuilt record to many subscribers, each adding to its own
 * total, with setup and resets outside the timed loop.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "events/EventManager.h"
#include "events/records/BoardEvents.h"

namespace {

using Quenzal::Events::EventManager;
using Tovask::Events::Level_ItemMatched;

struct Counter {
    void OnItemMatched(const Level_ItemMatched& e) { total += e.Pos.Col; }
    long total = 0;
};

// One dispatch of a board record to `range(0)` plain subscribers.
void BM_FireToSubscribers(benchmark::State& state) {
    EventManager::Reset();
    // Each counter is allocated on its own, so the address given to Subscribe holds while the
    // vector grows.
    std::vector<std::unique_ptr<Counter>> counters;
    std::vector<Quenzal::Events::Subscription> subscriptions;
    for (int64_t i = 0; i < state.range(0); ++i) {
        counters.push_back(std::make_unique<Counter>());
        subscriptions.push_back(
            EventManager::Subscribe<Level_ItemMatched>(counters.back().get(), &Counter::OnItemMatched));
    }
    const Level_ItemMatched record{"red", {1, 2}, 0.015f};

    for (auto _ : state) {
        EventManager::Fire(record);
        benchmark::ClobberMemory();
    }

    // One item is one handler call, so a Fire to 100 subscribers counts 100.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // front() needs an element, so the benchmark's argument must be at least 1.
    benchmark::DoNotOptimize(counters.front()->total);
    EventManager::Reset();
}
BENCHMARK(BM_FireToSubscribers)->Arg(100);

}  // namespace
