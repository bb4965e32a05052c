/*
 * Opens the fortune wheel at the map's start when it is due and holds the caller until the window
 * hides; otherwise it ends at once.
 */
#include "map/FortuneWheelForceShow.h"

#include <memory>

#include "presentation/windows/WindowManager.h"
#include "state/fortunewheel/FortuneWheelController.h"
#include "windows/WaitUntilWindowHide.h"
#include "windows/wheel/FortuneWheelWindow.h"

namespace Velmoran::Game::Map {

using Quenzal::Common::UI::WindowManager;

Engine::Routine TryForceShowFortuneWheel() {
    auto* wheel = State::FortuneWheelController::Instance();
    // TakeForceShow comes last, so it is not called while another window is in the way.
    if (!wheel || WindowManager::Instance().HasWindows() || !wheel->TakeForceShow()) co_return;
    auto hidden = Game::UI::WaitUntilWindowHide::ForRequest(Quenzal::Common::UI::WindowType::FortuneWheelWindow);
    WindowManager::ShowWindow<Game::UI::FortuneWheelWindow>([](Game::UI::FortuneWheelWindow& window) { window.Show(); });
    co_await hidden;
}

}  // namespace Velmoran::Game::Map
