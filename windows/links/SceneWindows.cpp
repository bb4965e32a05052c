/*
 * Forwards a scene change's window requests to the window manager and holds no state. The loading
 * window goes through the immediate open; `onShown` is handed on to that window and `done` to the
 * manager's hide-all, so neither is run here.
 */
#include "windows/links/SceneWindows.h"

#include "presentation/windows/WindowManager.h"
#include "windows/PreLoadingWindow.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;

void SceneWindows::ShowLoadingWindow(State::LoadingMode mode, std::function<void()> onShown) {
    WindowManager::ShowWindowImmediate<PreLoadingWindow>(
        [mode, onShown = std::move(onShown)](PreLoadingWindow& window) { window.Show(mode, onShown); });
}

void SceneWindows::HideAllWindowsForce(std::function<void()> done) {
    WindowManager::Instance().TryToHideAllWindowsForce(std::move(done));
}

void SceneWindows::PreloadMatchWindows() { WindowManager::Instance().PreloadMatchWindows(); }

void SceneWindows::MapPreload() { WindowManager::Instance().MapPreload(); }

}  // namespace Velmoran::Game::UI
