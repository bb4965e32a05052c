#pragma once
// A shipped level's scene with the game state, for the benchmarks that time
// its frames: drawn into the render port given (by default the null port,
// which builds and keeps each frame's list and paints nothing).
#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/scenes/GameScenes.h"
#include "match/flow/LevelStarter.h"
#include "match/level/LevelScene.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/RenderPort.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "state/VelmoranGameState.h"
#include "state/level/LevelController.h"

namespace Bench {

class DrawnLevel {
public:
    using Container = Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>;
    static constexpr const char* kLevel = "level_004_01";  // the plain 9x9 board

    explicit DrawnLevel(std::unique_ptr<Engine::RenderPort> port = nullptr) : runtime_(Options(data_, std::move(port))) {
        Velmoran::RegisterGameScenes({.consentScreen = {},
                                      .titleScreen = {},
                                      .soundObjects = {},
                                      .levelScene = Velmoran::Game::Match::LevelSceneBuilder({.windowed = true})});
        Container::TryCreate();
        // The null port wants no list unless asked; the view's list is part of what is measured.
        if (auto* null = dynamic_cast<Engine::NullRenderPort*>(&runtime_.GetRenderPort())) null->KeepFrames();
    }
    ~DrawnLevel() {
        Container::Destroy();
        std::filesystem::remove_all(data_);
    }
    DrawnLevel(const DrawnLevel&) = delete;
    DrawnLevel& operator=(const DrawnLevel&) = delete;

    Engine::Runtime& Runtime() { return runtime_; }
    // The loaded level scene's starter, or null.
    static Velmoran::Game::Match::LevelStarter* RunningLevel() {
        return Engine::FindFirstOfType<Velmoran::Game::Match::LevelStarter>();
    }
    static bool WaitingForMove() {
        const auto* starter = RunningLevel();
        return starter && starter->IsWaitingForMove();
    }
    // The level started from `seed` and run until it waits for the first move.
    bool Start(std::uint32_t seed) {
        Engine::Random::InitState(seed);
        Velmoran::State::LevelController::Instance()->StartLevel(kLevel, true, {}, Velmoran::State::LoadingMode::Tip);
        for (int frame = 0; frame < 60 * 60 && !WaitingForMove(); ++frame) runtime_.RunFrame(1.0 / 60);
        return WaitingForMove();
    }

private:
    static Engine::RuntimeOptions Options(const std::filesystem::path& data, std::unique_ptr<Engine::RenderPort> port) {
        Engine::Debug::SetOutputEnabled(false);
        std::filesystem::remove_all(data);
        Engine::RuntimeOptions options;
        options.dataFolder = data;
        options.renderPort = std::move(port);
        return options;
    }

    std::filesystem::path data_ = std::filesystem::temp_directory_path() / "velmoran-bench-drawn-level";
    Engine::Runtime runtime_;
};

}  // namespace Bench
