// The game binary: boots the engine into the first scene of the build, whose
// starter builds the game state and drives it every frame. With a display it
// shows the game in a window until the window is closed; headless (asked for,
// or without a display) it runs a bounded number of frames and exits.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/GameStarter.h"
#include "app/ShippedAssets.h"
#include "app/main/CommandLine.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopRenderPort.h"
#include "platform/desktop/SdlVideo.h"
#include "state/VelmoranGameState.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr long kHeadlessFrames = 300;

struct SceneEntry {
    const char* name;
    Engine::SceneManager::Builder builder;
};

template <class Starter>
void BuildStarterScene(Engine::Scene&) {
    Engine::GameObject::Create("Starter")->AddComponent<Starter>();
}

// The build's scenes, in build-index order.
std::vector<SceneEntry> BuildScenes() { return {{"GameStarter", BuildStarterScene<Velmoran::GameStarter>}}; }

void RegisterScenes() {
    const std::vector<SceneEntry> scenes = BuildScenes();
    for (size_t index = 0; index < scenes.size(); ++index)
        Engine::SceneManager::Register(scenes[index].name, static_cast<int>(index), scenes[index].builder);
}

// The window's render port, or null (and the null port) when headless.
std::unique_ptr<Engine::Desktop::DesktopRenderPort> OpenWindow(const Engine::Desktop::SdlVideo* video) {
    if (!video) return nullptr;
    auto window = Engine::Desktop::DesktopWindow::Open("Velmoran");
    return window ? std::make_unique<Engine::Desktop::DesktopRenderPort>(std::move(window)) : nullptr;
}

void Run(const Velmoran::CommandLine& options) {
    // The SDL libraries outlive the runtime, which owns the window's ports.
    const auto video = options.headless ? nullptr : Engine::Desktop::SdlVideo::Open();
    auto renderPort = OpenWindow(video.get());
    Engine::Desktop::DesktopRenderPort* window = renderPort.get();
    Engine::RuntimeOptions runtimeOptions;
    runtimeOptions.clock = std::make_unique<Engine::SystemClock>();
    if (window) {
        runtimeOptions.renderPort = std::move(renderPort);
        runtimeOptions.input = std::make_unique<Engine::Desktop::DesktopInput>();
    }
    Engine::Runtime runtime(std::move(runtimeOptions));
    Velmoran::RegisterShippedAssets();
    RegisterScenes();
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    Engine::Debug::Log("Velmoran " + Engine::Application::Version() + " started " + (window ? "in a window" : "headless"));
    Engine::SceneManager::LoadScene(0);
    runtime.RunRealtime(options.frames.value_or(window ? 0 : kHeadlessFrames));
    Engine::Debug::Log("Frames run: " + std::to_string(Engine::Time::FrameCount()));
    if (!options.screenshot.empty()) {
        if (window) window->SaveScreenshot(options.screenshot);
        else Engine::Debug::LogError("No screenshot: the game ran headless");
    }
    Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>::Destroy();
    Engine::Prefs::Save();
    Engine::Debug::Log("quit");
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Debug::SetOutputEnabled(true);
    try {
        Run(Velmoran::CommandLine::Parse(argc, argv));
    } catch (const std::exception& error) {
        Engine::Debug::LogException(std::string("Unhandled error: ") + error.what());
        return 1;
    }
    return 0;
}
