// Cost of sounds once their clips are cached: a burst of 50 one-shots, and
// 32 keys booking pooled sources at once and releasing them (the pool under
// load reuses its sources instead of making new ones).
#include <benchmark/benchmark.h>

#include <array>

#include "platform/Runtime.h"
#include "presentation/sound/Sound.h"
#include "presentation/sound/SoundObjects.h"

namespace {

using Quenzal::Sound;
using Quenzal::Utils::AudioEvent;

// The game's manager and catalogue, with the clips of `event` loaded.
void ReadyManager(Engine::Runtime& runtime, AudioEvent event) {
    Quenzal::Common::EnsureSoundManager();
    Sound::Caching(event);
    runtime.RunFrames(2);
}

void BM_OneShotBurst50(benchmark::State& state) {
    Engine::Runtime runtime;
    ReadyManager(runtime, AudioEvent::MenuClick);
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) Sound::Play(AudioEvent::MenuClick);
        state.PauseTiming();
        runtime.RunFrames(1, 1.0);  // the shots end
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OneShotBurst50)->Unit(benchmark::kMicrosecond);

void BM_Pool32KeysBookAndRelease(benchmark::State& state) {
    Engine::Runtime runtime;
    ReadyManager(runtime, AudioEvent::Bomb);
    std::array<int, 32> keys{};
    for (auto _ : state) {
        for (int& key : keys) Sound::PlayInPool(AudioEvent::Bomb, &key, true);
        for (int& key : keys) Sound::StopInPool(&key);
    }
}
BENCHMARK(BM_Pool32KeysBookAndRelease)->Unit(benchmark::kMicrosecond);

}  // namespace
