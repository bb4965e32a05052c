// The board view's cost on a shipped 9x9 level, drawn into the null render
// port (the draw list is built every frame, nothing is painted):
// - a whole move played by the automatic player with the view, from many
//   seeds, its cascades' item pictures, tweens and goal flights included,
//   with the virtual clock jumping from wait to wait; the same move without
//   the view is bench_LevelPlay's BM_LevelMove;
// - one frame of a level at rest, waiting for the player: the view's step
//   over every item and blocker, the tweens and the frame's draw list;
// - one frame while a move plays out (the moves run back to back, one
//   frame at a time, the move's start outside the timing).
// Each reports its allocations (per move, per frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <vector>

#include "app/scenes/GameScenes.h"
#include "bench/support/CountingAllocator.h"
#include "match/flow/LevelStarter.h"
#include "match/level/LevelScene.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/RenderPort.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"

namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::LevelController;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Clock = std::chrono::steady_clock;

constexpr const char* kLevel = "level_004_01";  // the plain 9x9 board

// The loaded level scene's starter, or null.
LevelStarter* RunningLevel() { return Engine::FindFirstOfType<LevelStarter>(); }

bool WaitingForMove() { return RunningLevel() && RunningLevel()->IsWaitingForMove(); }

// A runtime with the game state and the drawn level scene.
struct DrawnLevel {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "velmoran-bench-board-view";
    Engine::Runtime runtime{Options(data)};

    DrawnLevel() {
        Velmoran::RegisterGameScenes({.consentScreen = {},
                                      .titleScreen = {},
                                      .soundObjects = {},
                                      .levelScene = LevelSceneBuilder({.windowed = true})});
        Container::TryCreate();
        // The null port wants no list unless asked; the view's list is what is measured.
        dynamic_cast<Engine::NullRenderPort&>(runtime.GetRenderPort()).KeepFrames();
    }
    ~DrawnLevel() {
        Container::Destroy();
        std::filesystem::remove_all(data);
    }
    static Engine::RuntimeOptions Options(const std::filesystem::path& data) {
        Engine::Debug::SetOutputEnabled(false);
        std::filesystem::remove_all(data);
        Engine::RuntimeOptions options;
        options.dataFolder = data;
        return options;
    }
    bool Start(uint32_t seed) {
        Engine::Random::InitState(seed);
        LevelController::Instance()->StartLevel(kLevel, true, {}, Velmoran::State::LoadingMode::Tip);
        for (int frame = 0; frame < 60 * 60 && !WaitingForMove(); ++frame) runtime.RunFrame(1.0 / 60);
        return WaitingForMove();
    }
};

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
            if (!RunningLevel()->PlayFirstPossibleMove()) break;
            level.runtime.RunUntilIdle(600);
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

void BM_DrawnLevelFrameAtRest(benchmark::State& state) {
    DrawnLevel level;
    if (!level.Start(1)) {
        state.SkipWithError("the level did not start");
        return;
    }
    const std::uint64_t allocatedBefore = Bench::Allocations();
    for (auto _ : state) level.runtime.RunFrame(1.0 / 60);
    ReportFrames(state, Bench::Allocations() - allocatedBefore);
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
                               RunningLevel()->PlayFirstPossibleMove();
            state.ResumeTiming();
            if (!moved) {
                state.SkipWithError("no move played");
                break;
            }
        }
        const std::uint64_t allocatedBefore = Bench::Allocations();
        level.runtime.RunFrame(1.0 / 60);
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
    HintsController* hints = RunningLevel()->Hints();
    for (int frame = 0; frame < 60 * 30 && hints && !hints->IsHintShowing(); ++frame) level.runtime.RunFrame(1.0 / 60);
    if (hints == nullptr || !hints->IsHintShowing()) {
        state.SkipWithError("no hint showed");
        return;
    }
    const std::uint64_t allocatedBefore = Bench::Allocations();
    for (auto _ : state) level.runtime.RunFrame(1.0 / 60);
    ReportFrames(state, Bench::Allocations() - allocatedBefore);
}
BENCHMARK(BM_DrawnLevelFrameWithHint)->Unit(benchmark::kMicrosecond);

}  // namespace
