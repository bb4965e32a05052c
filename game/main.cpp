// The game binary: boots the engine into the first scene of the build, the
// entry scene, which leads to the title scene, whose starter builds the game
// state and drives it every frame. With a display it shows the game in a
// window until the window is closed; headless (asked for, or without a
// display) it runs a bounded number of frames and exits. With --play-road it
// plays the road of one level by itself, a line per step, and exits.
#include <malloc.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/ShippedAssets.h"
#include "app/content/CacheCleanUtility.h"
#include "app/content/ContentBundles.h"
#include "app/road/HeadlessConsentScreen.h"
#include "app/road/RoadPlayer.h"
#include "app/scenes/GameScenes.h"
#include "core/config/Configs.h"
#include "game/CommandLine.h"
#include "game/GameBackend.h"
#include "game/GameNotifications.h"
#include "game/GameProduct.h"
#include "game/GameServices.h"
#include "game/GameStore.h"
#include "game/GameWindowOutlets.h"
#include "game/LevelScreenshots.h"
#include "game/SceneOutlets.h"
#include "match/level/LevelScene.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopRenderPort.h"
#include "platform/desktop/SdlVideo.h"
#include "presentation/sound/SoundObjects.h"
#include "services/sdk/PallixManager.h"
#include "state/GameFileWriter.h"
#include "state/VelmoranGameState.h"
#include "tutorial/LevelTutorials.h"
#include "windows/GameWindowList.h"
#include "windows/PrivacyPolicyWindow.h"
#include "windows/EntryScreen.h"
#include "windows/TitleScreen.h"
#include "windows/links/LevelWindows.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr long kHeadlessFrames = 300;

// Game frames the road may take at the most.
constexpr long kRoadFrames = 60L * 60 * 5;
// The level pictured for the level screenshots plays from this seed, so
// every run shows the same board, praise pop-up included.
constexpr uint32_t kLevelScreenshotsSeed = 20261226;

Engine::Component* AddHeadlessConsentScreen() {
    return &Engine::GameObject::Create("PrivacyPolicy")->AddComponent<Velmoran::HeadlessConsentScreen>();
}

// The consent screen a player sees in the window.
Engine::Component* AddConsentScreen() { return &Velmoran::Game::UI::BuildPrivacyPolicyScreen(); }

Engine::Button* AddTitleScreen() { return &Velmoran::Game::UI::BuildTitleScreen(); }
Engine::Slider* AddEntryScreen() { return &Velmoran::Game::UI::BuildEntryScreen(); }

// The window's game keeps the memory it frees for its next allocations. By
// default glibc gives a freed heap top and every large block back to the
// system, and a new scene's first frame then faults hundreds of pages in
// again, a millisecond or more of the main thread. The game's peak stays
// with it instead.
void KeepFreedMemory() {
    constexpr int kTrimAbove = 256 << 20, kMapAbove = 32 << 20;  // glibc's largest mapping threshold
    mallopt(M_TRIM_THRESHOLD, kTrimAbove);
    mallopt(M_MMAP_THRESHOLD, kMapAbove);
}

// The window's render port, or null (and the null port) when headless.
std::unique_ptr<Engine::Desktop::DesktopRenderPort> OpenWindow(const Engine::Desktop::SdlVideo* video) {
    if (!video) return nullptr;
    auto window = Engine::Desktop::DesktopWindow::Open("Velmoran");
    return window ? std::make_unique<Engine::Desktop::DesktopRenderPort>(std::move(window)) : nullptr;
}

// The seed every level plays from; none: each level draws its own from the
// engine's stream.
std::optional<uint32_t> LevelSeed(const Velmoran::CommandLine& options) {
    if (options.seed) return options.seed;
    if (!options.levelScreenshots.empty()) return kLevelScreenshotsSeed;
    return std::nullopt;
}

// The looks of the window's stand-in pictures, from the game's content.
Engine::Desktop::PlaceholderLooks ReadPlaceholderLooks() {
    const auto text = Engine::Resources::LoadText("Art/PlaceholderLooks");
    return Engine::Desktop::PlaceholderLooks::Parse(text ? text->Text() : std::string());
}

// Kept across scenes, so it sees every level; null when not asked for.
Engine::Ref<Velmoran::LevelScreenshots> AddLevelScreenshots(Engine::Desktop::DesktopRenderPort* window,
                                                            const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    if (!window) {
        Engine::Debug::LogError("No level screenshots: the game runs headless");
        return {};
    }
    auto& holder = *Engine::GameObject::Create("[LevelScreenshots]");
    holder.DontDestroyOnLoad();
    auto& screenshots = holder.AddComponent<Velmoran::LevelScreenshots>();
    screenshots.Configure(*window, folder);
    return &screenshots;
}

// The content loader's cache cleaner, kept across scenes for the life of the game.
Quenzal::Utils::CacheCleanUtility& AddCacheCleaner() {
    auto& holder = *Engine::GameObject::Create("[CacheCleanUtility]");
    holder.DontDestroyOnLoad();
    return holder.AddComponent<Quenzal::Utils::CacheCleanUtility>();
}

// False when the road was asked for and not played to its end.
bool Run(const Velmoran::CommandLine& options) {
    // The SDL libraries outlive the runtime, which owns the window's ports.
    const auto video = options.headless ? nullptr : Engine::Desktop::SdlVideo::Open();
    auto renderPort = OpenWindow(video.get());
    Engine::Desktop::DesktopRenderPort* window = renderPort.get();
    if (window) KeepFreedMemory();
    Engine::RuntimeOptions runtimeOptions{.product = Velmoran::GameProduct()};
    if (window) {
        runtimeOptions.clock = std::make_unique<Engine::SystemClock>();
        runtimeOptions.renderPort = std::move(renderPort);
        runtimeOptions.input = std::make_unique<Engine::Desktop::DesktopInput>();
        runtimeOptions.audio = std::make_unique<Engine::Desktop::DesktopAudio>();
    } else {
        // Headless frames run unpaced, so the device clock moves with them from now.
        const Engine::SystemClock now;
        runtimeOptions.clock = std::make_unique<Engine::VirtualClock>(now.UtcNowSeconds(), now.LocalUtcOffsetSeconds());
    }
    // The services and the windows' links outlive the runtime: quitting inside
    // a level still reports, and the state's last save still finds its windows.
    const Velmoran::Tools::GameServices services;
    const Velmoran::GameWindowOutlets windowOutlets;
    Engine::Runtime runtime(std::move(runtimeOptions));
    // Every file of the game is written on its thread, from the first frame
    // to the last preference, so the main thread never waits for the disk.
    Velmoran::State::GameFileWriter files;
    // The store reads its key and ledger from the runtime's data folder and
    // outlives the game state, which lets go of it at its destruction below.
    const Velmoran::GameStore store(Engine::Application::IsDevelopmentBuild(), files.Writer());
    // The runtime starts its stream from a fixed seed; every run of the game
    // gives the levels that draw their seeds from it other boards.
    Engine::Random::InitState(std::random_device{}());
    Velmoran::RegisterShippedAssets();
    const Velmoran::GameBackend backend;
    Engine::GameObject::Create("[PallixManager]")->AddComponent<Velmoran::Tools::PallixManager>();
    Velmoran::AddBoundNotificationManager();
    if constexpr (Quenzal::Configs::EnableBundles) Quenzal::Utils::AddContentBundles(AddCacheCleaner());
    if (window) window->Atlas().UseLooks(ReadPlaceholderLooks());
    // The road confirms the headless screen by itself, and its level ends
    // without the game's windows.
    const bool realConsent = window && !options.playRoad;
    const Engine::Ref<Velmoran::LevelScreenshots> screenshots = AddLevelScreenshots(window, options.levelScreenshots);
    Velmoran::RegisterGameScenes({.entryBar = window ? AddEntryScreen : std::function<Engine::Slider*()>{},
                                  .consentScreen = realConsent ? AddConsentScreen : AddHeadlessConsentScreen,
                                  .titleScreen = AddTitleScreen,
                                  .soundObjects = Quenzal::Common::EnsureSoundObjects,
                                  .mapScene = Velmoran::BuildBoundMapScene,
                                  .levelScene = Velmoran::BoundLevelScene(
                                      {.windows = realConsent ? &Velmoran::Game::UI::GameLevelWindows() : nullptr,
                                       .seed = LevelSeed(options),
                                       .windowed = window != nullptr,
                                       .tutorial = Velmoran::Game::Tutorial::AddLevelTutorials,
                                       .built = [screenshots](Velmoran::Game::Match::LevelStarter& level) {
                                           if (auto* watching = screenshots.Get()) watching->Watch(level);
                                       }})});
    Velmoran::Game::UI::RegisterGameWindows();
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
    Engine::Debug::Log("Velmoran " + Engine::Application::Version() + " started " + (window ? "in a window" : "headless"));
    Engine::SceneManager::LoadScene(0);
    Engine::Ref<Velmoran::RoadPlayer> road;
    if (options.playRoad) {
        road = &Engine::GameObject::Create("[RoadPlayer]")->AddComponent<Velmoran::RoadPlayer>();
        road->levelId = options.level;
    } else if (!options.level.empty()) {
        Engine::Debug::LogError("--level is for the road (--play-road); no level is played by itself");
    }
    const long frames = options.frames.value_or(options.playRoad ? kRoadFrames : window ? 0 : kHeadlessFrames);
    if (window) runtime.RunRealtime(frames);
    else runtime.RunUnpaced(frames);
    const bool played = !options.playRoad || (road && road->Succeeded());
    Engine::Debug::Log("Frames run: " + std::to_string(Engine::Time::FrameCount()));
    if (!options.screenshot.empty()) {
        if (window) window->SaveScreenshot(options.screenshot);
        else Engine::Debug::LogError("No screenshot: the game ran headless");
    }
    Quenzal::State::GameStateOf<Velmoran::State::VelmoranGameState>::Destroy();
    Engine::Prefs::Save();
    Engine::Debug::Log("quit");
    return played;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Debug::SetOutputEnabled(true);
    Engine::Application::SetDevelopmentBuild(VELMORAN_DEVELOPMENT_BUILD);
    try {
        if (!Run(Velmoran::CommandLine::Parse(argc, argv))) return 2;
    } catch (const std::exception& error) {
        Engine::Debug::LogException(std::string("Unhandled error: ") + error.what());
        return 1;
    }
    return 0;
}
