#include "app/GameStarter.h"

#include "state/links/ISceneWindows.h"
#include "state/links/IStarterHooks.h"
#include "state/links/Outlet.h"
#include "state/links/RegisteredAs.h"
#include "state/map/MapController.h"

namespace Velmoran {

// The title scene is entered straight from the entry scene, not through the
// loading scene, so it announces the end of loading itself.
void GameStarter::PostStart() {
    VelmoranCommonStarter::PostStart();
    if (playButton) playButton->AddListener([self = Engine::Ref<GameStarter>(this)] {
        if (self) self->Play();
    });
    Quenzal::Events::EventManager::Fire(Tovask::Events::Loading_Finished{});
}

void GameStarter::Play() {
    if (auto* windows = State::Outlet<State::ISceneWindows>::Get()) windows->MapPreload();
    if (auto* funnel = State::Outlet<State::ITutorialFunnel>::Get()) funnel->FirstPlayButton();
    if (auto* state = Quenzal::State::GameState::Instance())
        if (auto* consent = State::RegisteredAs<State::IPolicySignedEvent>(*state)) consent->FirePolicySignedEvent();
    State::MapController::Instance()->GoToMap(State::LoadingMode::Common);
}

}  // namespace Velmoran
