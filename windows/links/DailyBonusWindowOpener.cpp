/*
 * Opens the daily-bonus window with a direct request, not a queued one, and builds a separate wait
 * for that window type, so showing and waiting are two independent calls.
 */
#include "windows/links/DailyBonusWindowOpener.h"

#include "presentation/windows/WindowManager.h"
#include "windows/GameWindows.h"
#include "windows/WaitUntilWindowHide.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;

void DailyBonusWindowOpener::Show() {
    WindowManager::ShowWindow<DailyBonusWindow>([](DailyBonusWindow& window) { window.Show(); });
}

std::shared_ptr<Engine::CustomWait> DailyBonusWindowOpener::WaitUntilHidden() {
    return std::make_shared<WaitUntilWindowHide>(Quenzal::Common::UI::WindowType::DailyBonusWindow);
}

}  // namespace Velmoran::Game::UI
