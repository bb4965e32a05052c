/*
 * Switches a map button between a ready look and a countdown by asking WitchCinemaController on
 * every update. The ready animation plays once, guarded by isAnimated_, until a
 * WitchCinemaViewsChange event clears the flag. That subscription is made in
 * RememberStartPosition, as OnButtonInit is empty in this class, and is dropped in OnRemoved.
 */
#include "map/WitchCinemaMainButton.h"

#include "events/EventManager.h"
#include "map/MapHolder.h"
#include "presentation/windows/WindowManager.h"
#include "state/time/OffTimer.h"
#include "state/witchcinema/WitchCinemaController.h"
#include "windows/WitchCinemaWindow.h"

namespace Velmoran::Game::Rewards {

using Quenzal::Events::EventManager;
using State::WitchCinemaController;

void WitchCinemaMainButton::RememberStartPosition() {
    MapRewardsButtonsImplementation::RememberStartPosition();
    // The check keeps a repeated call from subscribing a second time.
    if (!viewsChange_)
        viewsChange_ = EventManager::Subscribe<Tovask::Events::WitchCinemaViewsChange>(
            this, &WitchCinemaMainButton::OnViewsChange);
}

void WitchCinemaMainButton::OnRemoved() {
    viewsChange_.Reset();
    MapRewardsButtonsImplementation::OnRemoved();
}

// Needs an existing controller, which OnUpdate checks before calling. The comparison is strict:
// with a cooldown count of 300, 300 since the last opening gives no shine and 301 does.
bool WitchCinemaMainButton::NeedsShine() const {
    const auto* cinema = WitchCinemaController::Instance();
    const auto sinceOpen = Quenzal::State::Common::OffTimer::CurrentTime() - cinema->GetLastOpenTime();
    return sinceOpen > cinema->Cooldown().Span().count();
}

void WitchCinemaMainButton::OnUpdate() {
    const auto* cinema = WitchCinemaController::Instance();
    if (!cinema) return;
    if (cinema->CinemaIsReady() && cinema->TimerIsReady()) {
        SetButtons(true, "shop/watch");
        // OnUpdate comes here on every update while a video is ready, so without the flag the
        // animation would restart each time.
        if (!isAnimated_) {
            isAnimated_ = true;
            PlayReadyAnimation(NeedsShine());
        }
        return;
    }
    RefreshTimer(cinema->GetTimeDifference());
    SetActiveButtonElements(false);
}

void WitchCinemaMainButton::OnViewsChange(const Tovask::Events::WitchCinemaViewsChange&) {
    PlayActivateAnimation();
    isAnimated_ = false;
}

void WitchCinemaMainButton::OnButtonClick() {
    const Map::MapHolder* holder = map.Get();
    // Until the map reports itself ready a press does nothing, and the shine stays.
    if (!holder || !holder->IsReady()) return;
    SetShine(false);
    Quenzal::Common::UI::WindowManager::ShowWindow<UI::WitchCinemaWindow>(
        [](UI::WitchCinemaWindow& window) { window.Show(); });
}

}  // namespace Velmoran::Game::Rewards
