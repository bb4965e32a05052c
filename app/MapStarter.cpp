/*
 * Prepares the map on the starter's first frame. The scene announcement goes out first, then come
 * the resets for a new player, then the map's own set-up, and the tutorial funnel is told last.
 * With no map bound, the map steps are left out and the rest still runs.
 */
#include "app/MapStarter.h"

#include "app/IMapScene.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "state/links/IStarterHooks.h"
#include "state/links/Outlet.h"
#include "state/links/RegisteredAs.h"
#include "state/progress/ProgressController.h"

namespace Velmoran {

void MapStarter::PostStart() {
    VelmoranCommonStarter::PostStart();
    IMapScene* map = State::Outlet<IMapScene>::Get();
    if (!State::ProgressController::Instance()->IsLevelCompleted(FIRST_LEVEL)) {
        if (auto* dialogues = State::RegisteredAs<State::IDialogueReset>(*Quenzal::State::GameState::Instance())) {
            dialogues->ResetDialogue("unlock_zone_01");
            dialogues->ResetDialogue("unlock_zone_01_02");
        }
        // Runs before Setup, so the start-up chain begins with the buttons already hidden.
        if (map) map->DisableAllButtons(true);
    }
    if (map) map->Setup();
    if (auto* funnel = State::Outlet<State::ITutorialFunnel>::Get()) funnel->OnMapStart();
}

void MapStarter::Restart() {
    if (const Engine::Scene* scene = Engine::SceneManager::ActiveScene())
        Engine::SceneManager::LoadScene(scene->BuildIndex());
}

}  // namespace Velmoran
