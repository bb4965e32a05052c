// A full save (both documents built from all 39 controllers) and a full
// load (both documents read back into them). A save hands its documents to
// the writer thread, and most are replaced before they are written: the
// hand-off alone is timed beside building and serialising both documents on
// the main thread, and the save followed by the wait for its writes beside
// building them and writing them durably, each with its backup, by hand.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/xml/SaveSlot.h"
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

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using Quenzal::State::GameState;
using Quenzal::State::SaveDocument;

// One document built and serialised as the writer does; empty when it could not be built.
std::string BuildAndSerialise(GameState& state, SaveDocument which) {
    const auto document = state.GenerateStateXmlDoc(which);
    return document ? XmlUtils::SaveSlot::TextOf(*document, false) : std::string();
}

void BM_FullSave(benchmark::State& state) {
    StartedGame game;
    for (auto _ : state) benchmark::DoNotOptimize(game.State().Save());
    game.State().FlushSaves();
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMicrosecond);

void BM_ReferenceBuildAndSerialise(benchmark::State& state) {
    StartedGame game;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildAndSerialise(game.State(), SaveDocument::Local));
        benchmark::DoNotOptimize(BuildAndSerialise(game.State(), SaveDocument::Global));
    }
}
BENCHMARK(BM_ReferenceBuildAndSerialise)->Unit(benchmark::kMicrosecond);

void BM_FullSaveWritten(benchmark::State& state) {
    StartedGame game;
    for (auto _ : state) {
        game.State().Save();
        benchmark::DoNotOptimize(game.State().FlushSaves());
    }
}
BENCHMARK(BM_FullSaveWritten)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReferenceDurableWrite(benchmark::State& state) {
    StartedGame game;
    for (auto _ : state) {
        for (const SaveDocument which : {SaveDocument::Local, SaveDocument::Global}) {
            const std::string text = BuildAndSerialise(game.State(), which);
            benchmark::DoNotOptimize(XmlUtils::SaveSlot(GameState::GetStateName(which)).WriteText(text, true));
        }
    }
}
BENCHMARK(BM_ReferenceDurableWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FullLoad(benchmark::State& state) {
    StartedGame game;
    for (auto _ : state) {
        game.State().Load(SaveDocument::Local);
        game.State().Load(SaveDocument::Global);
    }
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
