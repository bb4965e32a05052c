// The board view's cost on a shipped 9x9 level, drawn into the null render
// port (the frame's draw list is kept and brought up to date, nothing is
// painted):
// - a whole move played by the automatic player with the view, from many
//   seeds, its cascades' item pictures, tweens and goal flights included,
//   with the virtual clock jumping from wait to wait; the same move without
//   the view is bench_LevelPlay's BM_LevelMove;
// - one frame of a level at rest, waiting for the player with nothing
//   playing: the view's step, the components' and the frame's draw list
//   (nothing moves, so no list is built);
// - one frame while a move plays out (the moves run back to back, one
//   frame at a time, the move's start outside the timing).
// Each reports its allocations (per move, per frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "bench/support/DrawnLevel.h"
#include "match/flow/LevelStarter.h"
#include "state/level/LevelController.h"

namespace {

using namespace Velmoran::Game::Match;
using Bench::DrawnLevel;
using Velmoran::State::LevelController;
using Clock = std::chrono::steady_clock;

bool WaitingForMove() { return DrawnLevel::WaitingForMove(); }

void ReportFrames(benchmark::State& state, std::uint64_t allocations) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

void BM_DrawnLevelMove(benchmark::State& state) {
    DrawnLevel level;
    std::vector<double> moves;
    std::uint64_t allocations = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        if (!level.Start(seed++)) {
            state.SkipWithError("the level did not start");
            break;
        }
        double levelSeconds = 0.0;
        while (LevelController::Instance()->IsLevelActive() && WaitingForMove()) {
            const auto start = Clock::now();
            const std::uint64_t allocatedBefore = Bench::Allocations();
            if (!DrawnLevel::RunningLevel()->PlayFirstPossibleMove()) break;
            level.Runtime().RunUntilIdle(600);
            allocations += Bench::Allocations() - allocatedBefore;
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            moves.push_back(seconds);
            levelSeconds += seconds;
        }
        state.SetIterationTime(levelSeconds);
    }
    if (moves.empty()) return;
    std::vector<double> sorted = moves;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const double total = std::accumulate(moves.begin(), moves.end(), 0.0);
    state.counters["median_move_us"] = sorted[sorted.size() / 2] * 1e6;
    state.counters["mean_move_us"] = total / static_cast<double>(moves.size()) * 1e6;
    state.counters["moves"] = static_cast<double>(moves.size());
    state.counters["allocs_per_move"] = static_cast<double>(allocations) / static_cast<double>(moves.size());
}
BENCHMARK(BM_DrawnLevelMove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// The board stands still once its items have breathed in (2.4 s) and the
// direction arrows' wave has passed. Left alone it would show its hint (its
// own benchmark below) and play its glints every few seconds: a moment's
// input lock once a second, outside the timing, restarts both delays.
void BM_DrawnLevelFrameAtRest(benchmark::State& state) {
    DrawnLevel level;
    if (!level.Start(1)) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (int frame = 0; frame < 60 * 3; ++frame) level.Runtime().RunFrame(1.0 / 60);
    std::uint64_t allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0) {
            state.PauseTiming();
            DrawnLevel::RunningLevel()->LockInput(0.1f);
            state.ResumeTiming();
        }
        const std::uint64_t allocatedBefore = Bench::Allocations();
        level.Runtime().RunFrame(1.0 / 60);
        allocations += Bench::Allocations() - allocatedBefore;
    }
    ReportFrames(state, allocations);
}
BENCHMARK(BM_DrawnLevelFrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_DrawnLevelFrameDuringMove(benchmark::State& state) {
    DrawnLevel level;
    uint32_t seed = 1;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        if (WaitingForMove() || !LevelController::Instance()->IsLevelActive()) {
            state.PauseTiming();
            const bool moved = (LevelController::Instance()->IsLevelActive() || level.Start(seed++)) && WaitingForMove() &&
                               DrawnLevel::RunningLevel()->PlayFirstPossibleMove();
            state.ResumeTiming();
            if (!moved) {
                state.SkipWithError("no move played");
                break;
            }
        }
        const std::uint64_t allocatedBefore = Bench::Allocations();
        level.Runtime().RunFrame(1.0 / 60);
        allocations += Bench::Allocations() - allocatedBefore;
    }
    ReportFrames(state, allocations);
}
BENCHMARK(BM_DrawnLevelFrameDuringMove)->Unit(benchmark::kMicrosecond);

// The same frame once the level's idle delay has passed and its hint shows:
// the hinted items pulsing, their tiles glowing, the finger swiping.
void BM_DrawnLevelFrameWithHint(benchmark::State& state) {
    DrawnLevel level;
    if (!level.Start(1)) {
        state.SkipWithError("the level did not start");
        return;
    }
    HintsController* hints = DrawnLevel::RunningLevel()->Hints();
    for (int frame = 0; frame < 60 * 30 && hints && !hints->IsHintShowing(); ++frame) level.Runtime().RunFrame(1.0 / 60);
    if (hints == nullptr || !hints->IsHintShowing()) {
        state.SkipWithError("no hint showed");
        return;
    }
    const std::uint64_t allocatedBefore = Bench::Allocations();
    for (auto _ : state) level.Runtime().RunFrame(1.0 / 60);
    ReportFrames(state, Bench::Allocations() - allocatedBefore);
}
BENCHMARK(BM_DrawnLevelFrameWithHint)->Unit(benchmark::kMicrosecond);

}  // namespace
