/*
 * Registers the builders that assemble the scenes from an event system, the scene's own component
 * where it has one, and what the SceneBuilders callbacks add. One running index numbers the fixed
 * scenes first, then the maps and then the level scenes, so the order of registration decides the
 * build indexes. Maps and levels come from the definitions, so without those just the first three
 * scenes exist.
 */
#include "app/scenes/GameScenes.h"

#include <exception>
#include <set>
#include <string>

#include "app/GameStarter.h"
#include "app/MapStarter.h"
#include "app/scenes/EntryController.h"
#include "app/scenes/LoadingScene.h"
#include "app/scenes/ProgressBar.h"
#include "core/logging/Log.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/LoadingController.h"
#include "state/defs/DefsHolder.h"

namespace Velmoran {
namespace {

constexpr const char* kEntryScene = "Entry";

// Each scene routes its pointer input to its controls through its own event system.
void AddEventSystem() {
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
}

Engine::Slider& AddBareBar() {
    auto bar = Engine::GameObject::Create("ProgressBar");
    // The slider goes on first because ProgressBar::OnCreate looks for one on its own object and
    // does nothing further without it.
    auto& slider = bar->AddComponent<Engine::Slider>();
    auto& progress = bar->AddComponent<ProgressBar>();
    progress.progressValue = &Engine::GameObject::Create("Value", bar.get())->AddComponent<Engine::Label>();
    return slider;
}

template <class Starter>
void BuildStarterScene(Engine::Scene&) {
    AddEventSystem();
    Engine::GameObject::Create("Starter")->AddComponent<Starter>();
}

}  // namespace

void RegisterGameScenes(const SceneBuilders& builders) {
    int index = 0;
    // Entry has to take index 0, which LoadingScene loads when there is no LoadingController. The
    // captures copy the callbacks, so the builder does not depend on the caller's struct staying
    // alive.
    Engine::SceneManager::Register(kEntryScene, index++, [consentScreen = builders.consentScreen,
                                                          entryBar = builders.entryBar](Engine::Scene&) {
        AddEventSystem();
        auto& entry = Engine::GameObject::Create("Entry")->AddComponent<EntryController>();
        entry.slider = entryBar ? entryBar() : &AddBareBar();
        if (consentScreen) entry.policyWindow = Engine::Ref<Engine::Component>(consentScreen());
    });
    Engine::SceneManager::Register(EntryController::TITLE_SCENE, index++, [titleScreen = builders.titleScreen,
                                                                           soundObjects = builders.soundObjects](Engine::Scene&) {
        AddEventSystem();
        auto& starter = Engine::GameObject::Create("Starter")->AddComponent<GameStarter>();
        if (soundObjects) soundObjects();
        starter.playButton = titleScreen ? titleScreen()
                                         : &Engine::GameObject::Create("PlayButton")->AddComponent<Engine::Button>();
    });
    Engine::SceneManager::Register(State::LoadingController::LOADING_SCENE, index++, [](Engine::Scene&) {
        AddEventSystem();
        Engine::GameObject::Create("Loading")->AddComponent<UI::LoadingScene>();
    });

    // The scenes follow the definitions; a document that cannot be read
    // leaves the game without maps and levels, which the start-up reports.
    std::unique_ptr<State::DefsHolder> defs;
    try {
        defs = State::DefsHolder::CreateFromAssets();
    } catch (const std::exception& error) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Loading,
                                        std::string("GameScenes. No maps or levels: ") + error.what());
        // The entry, title and loading scenes are already registered at 0 to 2 and stay available.
        return;
    }
    // Map indexes start at 3; with four maps they run to 6 and the first level scene gets 7.
    for (const auto& [mapId, map] : defs->Maps)
        Engine::SceneManager::Register(mapId, index++, [mapScene = builders.mapScene](Engine::Scene& scene) {
            BuildStarterScene<MapStarter>(scene);
            if (mapScene) mapScene();
        });
    if (!builders.levelScene) return;
    std::set<std::string> levelScenes;
    // Several level records can name the same scene. insert reports true only for the first, so
    // records naming A, B, A register two scenes and use two indexes.
    for (const auto& [id, scene] : defs->LevelScenes)
        if (levelScenes.insert(scene.SceneName).second)
            Engine::SceneManager::Register(scene.SceneName, index++, [build = builders.levelScene](Engine::Scene& level) {
                AddEventSystem();
                build(level);
            });
}

}  // namespace Velmoran
