#include "map/TimedFeatureSteps.h"

#include <memory>

#include "presentation/windows/WindowManager.h"
#include "state/rateus/RateUsController.h"
#include "state/welcomeback/WelcomeBackController.h"
#include "state/witchcinema/WitchCinemaController.h"
#include "windows/RateUsWindow.h"
#include "windows/WaitUntilWindowHide.h"
#include "windows/WelcomeBackWindow.h"
#include "windows/WitchCinemaWindow.h"

namespace Velmoran::Game::Map {

using Quenzal::Common::UI::WindowManager;
using Quenzal::Common::UI::WindowType;

namespace {

// The wait is made before the window opens, so that no hide is missed; a
// request that came to nothing ends it.
Engine::Routine ShowAndWait(WindowType type, void (*open)()) {
    const auto hidden = Game::UI::WaitUntilWindowHide::ForRequest(type);
    open();
    co_await hidden;
}

}  // namespace

Engine::Routine WelcomeBackStep() {
    if (State::RateUsController::Instance()->TryShowPopup())
        WindowManager::ShowWindow<Game::UI::RateUsWindow>([](Game::UI::RateUsWindow& window) { window.Show(); });
    // A window open, queued or loading (the rate-us question among them) has
    // this start's turn, and the gift's timer runs on. The loading screen
    // still fading out over the map is on its way out: it has no turn.
    if (WindowManager::Instance().HasWindowsBut(WindowType::PreLoadingWindow)) co_return;
    auto* welcome = State::WelcomeBackController::Instance();
    const bool due = welcome->CheckNextReward() && !State::WelcomeBackController::Info().RewardPack.Rewards.empty();
    // A gift due is scheduled again by its window, in the one save that pays
    // it: a kill never leaves the gift paid and due, nor scheduled unpaid.
    if (!due) {
        welcome->ScheduleNextReward();
        co_return;
    }
    co_await ShowAndWait(WindowType::WelcomeBackWindow, [] {
        WindowManager::ShowWindow<Game::UI::WelcomeBackWindow>([](Game::UI::WelcomeBackWindow& window) { window.Show(); });
    });
}

Engine::Routine WitchCinemaForceShow() {
    const auto* cinema = State::WitchCinemaController::Instance();
    // Its watch button waits for a video by itself.
    if (cinema->GetState().IsSkipped || WindowManager::Instance().HasWindows() || !cinema->CinemaIsReady()) co_return;
    co_await ShowAndWait(WindowType::WitchCinema, [] {
        WindowManager::ShowWindow<Game::UI::WitchCinemaWindow>([](Game::UI::WitchCinemaWindow& window) { window.Show(); });
    });
}

}  // namespace Velmoran::Game::Map
