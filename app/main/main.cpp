// The game binary: boots the engine into the first scene of the build, whose
// starter builds the game state and drives it every frame. With nothing to
// show yet it runs headless for a bounded number of frames and exits.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/GameStarter.h"
#include "app/ShippedAssets.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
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

void Run() {
    Engine::Runtime runtime({.clock = std::make_unique<Engine::SystemClock>()});
    Velmoran::RegisterShippedAssets();
    RegisterScenes();
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    Engine::Debug::Log("Velmoran " + Engine::Application::Version() + " started");
    Engine::SceneManager::LoadScene(0);
    runtime.RunRealtime(kHeadlessFrames);
    Engine::Debug::Log("Frames run: " + std::to_string(Engine::Time::FrameCount()));
    Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>::Destroy();
    Engine::Prefs::Save();
    Engine::Debug::Log("quit");
}

}  // namespace

int main() {
    Engine::Debug::SetOutputEnabled(true);
    try {
        Run();
    } catch (const std::exception& error) {
        Engine::Debug::LogException(std::string("Unhandled error: ") + error.what());
        return 1;
    }
    return 0;
}
