#include "app/scenes/LoadingScene.h"

#include "events/EventManager.h"
#include "events/records/SceneEvents.h"
#include "platform/Application.h"
#include "platform/Connection.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "presentation/helpers/MemoryManager.h"
#include "state/LoadingController.h"
#include "state/templates/TemplatesController.h"

namespace Velmoran::UI {
namespace {

using State::LoadingController;
using State::TemplatesController;

constexpr float kMinimumSeconds = 1.0f;

void ClearMemory() {
    if (auto* memory = Quenzal::Utils::MemoryManager::Instance()) memory->TrySafeClearMemory();
}

bool AnyTemplateLoading() {
    const TemplatesController* templates = TemplatesController::Instance();
    return templates && templates->IsAnyOperationActive();
}

// Makes the target scene the active one as soon as it is built, before its
// objects begin: what its first frame creates (its start-up's windows among
// them) then lives in it and not in the loading scene, which is unloaded
// under it. Holds while the returned connection lives.
Engine::Connection ActivateOnLoad(std::string sceneName) {
    return Engine::SceneManager::AddSceneLoadedListener(
        [name = std::move(sceneName)](Engine::Scene& scene, Engine::LoadSceneMode) {
            if (scene.Name() == name) Engine::SceneManager::SetActiveScene(scene);
        });
}

}  // namespace

void LoadingScene::OnBegin() {
    const LoadingController* loading = LoadingController::Instance();
    if (!loading) {
        Engine::SceneManager::LoadScene(0);
        return;
    }
    ClearMemory();
    StartRoutine(LoadProgress(loading->TargetScene()));
}

Engine::Routine LoadingScene::LoadProgress(std::string sceneName) {
    const bool release = !Engine::Application::IsDevelopmentBuild();
    Engine::RoutineHandle timer;
    if (release) timer = StartRoutine(Timer());
    if (auto* templates = TemplatesController::Instance()) templates->StartPrecache();
    co_await Engine::WaitWhile{AnyTemplateLoading};
    {
        const Engine::Connection activate = ActivateOnLoad(sceneName);
        co_await Engine::SceneManager::LoadScene(sceneName, Engine::LoadSceneMode::Additive);
    }
    if (release) {
        co_await timer;
    } else {
        co_await Engine::NextFrame{};
    }
    Quenzal::Events::EventManager::Fire(Tovask::Events::Loading_Finished{});
    Engine::SceneManager::UnloadSceneAsync(LoadingController::LOADING_SCENE);
    ClearMemory();
}

Engine::Routine LoadingScene::Timer() { co_await Engine::WaitForSeconds{kMinimumSeconds}; }

}  // namespace Velmoran::UI
