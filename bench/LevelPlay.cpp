// Whole levels played headless on a 9x9 board of the shipped content, with
// the level's automatic player (the first possible move, else a double tap
// on a powerup), from many seeds: each iteration plays one level from its
// first move to its end on the real starter, move loop, blockers, powerups
// and null view, with the virtual clock jumping from wait to wait. Reported:
// the median and mean time of one move (its cascades, refills and the
// finale's powerups on the last one included) and the moves per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <vector>

#include "app/scenes/GameScenes.h"
#include "match/flow/LevelStarter.h"
#include "match/pieces/LevelScene.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"

namespace {

using Velmoran::Game::Match::LevelStarter;
using Velmoran::State::LevelController;
using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
using Clock = std::chrono::steady_clock;

constexpr const char* kLevel = "level_004_01";  // the plain 9x9 board

bool WaitingForMove() { return LevelStarter::Instance() && LevelStarter::Instance()->IsWaitingForMove(); }

// Starts the level and runs until its first move is awaited; false when it never is.
bool StartLevel(Engine::Runtime& runtime, uint32_t seed) {
    Engine::Random::InitState(seed);
    LevelController::Instance()->StartLevel(kLevel, true, {}, Velmoran::State::LoadingMode::Tip);
    for (int frame = 0; frame < 60 * 60 && !WaitingForMove(); ++frame) runtime.RunFrame(1.0 / 60);
    return WaitingForMove();
}

void BM_LevelMove(benchmark::State& state) {
    Engine::Debug::SetOutputEnabled(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "velmoran-bench-level";
    std::filesystem::remove_all(data);
    Engine::RuntimeOptions options;
    options.dataFolder = data;
    Engine::Runtime runtime(std::move(options));
    Velmoran::RegisterGameScenes({.consentScreen = {},
                                  .titleScreen = {},
                                  .soundObjects = {},
                                  .levelScene = Velmoran::Game::Match::LevelSceneBuilder()});
    Container::TryCreate();

    std::vector<double> moves;
    uint32_t seed = 1;
    for (auto _ : state) {
        if (!StartLevel(runtime, seed++)) {
            state.SkipWithError("the level did not start");
            break;
        }
        double levelSeconds = 0.0;
        while (LevelController::Instance()->IsLevelActive() && WaitingForMove()) {
            const auto start = Clock::now();
            LevelStarter::Instance()->PlayFirstPossibleMove();
            runtime.RunUntilIdle(600);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            moves.push_back(seconds);
            levelSeconds += seconds;
        }
        state.SetIterationTime(levelSeconds);
    }
    if (moves.empty()) return;
    std::vector<double> sorted = moves;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double total = std::accumulate(moves.begin(), moves.end(), 0.0);
    state.counters["median_move_us"] = median * 1e6;
    state.counters["mean_move_us"] = total / static_cast<double>(moves.size()) * 1e6;
    state.counters["moves"] = static_cast<double>(moves.size());
    state.counters["moves_per_s"] = static_cast<double>(moves.size()) / total;
    Container::Destroy();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_LevelMove)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
