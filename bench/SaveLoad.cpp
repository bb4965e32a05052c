// A full save (both documents built from all 39 controllers and written
// durably) and a full load (both documents read back into them).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Debug.h"
#include "platform/Runtime.h"
#include "state/VelmoranGameState.h"

namespace {

using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;

// An engine over a temporary data folder holding a game state that has
// started up once, so both save files and their backups exist.
class StartedGame {
public:
    StartedGame()
        : folder_(std::filesystem::temp_directory_path() / ("bench_saveload_" + std::to_string(::getpid()))) {
        Engine::Debug::SetOutputEnabled(false);
        std::filesystem::create_directories(folder_);
        runtime_.emplace(Engine::RuntimeOptions{.dataFolder = folder_});
        Container::TryCreate();
    }
    ~StartedGame() {
        Container::Destroy();
        runtime_.reset();
        std::filesystem::remove_all(folder_);
    }
    Quenzal::State::GameState& State() { return *Quenzal::State::GameState::Instance(); }

private:
    std::filesystem::path folder_;
    std::optional<Engine::Runtime> runtime_;
};

void BM_FullSave(benchmark::State& state) {
    StartedGame game;
    for (auto _ : state) benchmark::DoNotOptimize(game.State().Save());
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMicrosecond);

void BM_FullLoad(benchmark::State& state) {
    StartedGame game;
    for (auto _ : state) {
        game.State().Load(true);
        game.State().Load(false);
    }
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
