/*
 * Polls Escape each frame and gives it to the windows first, then to the exit panel.
 */
#include "map/MapBackKey.h"

#include "platform/Input.h"
#include "presentation/windows/WindowManager.h"

namespace Velmoran::Game::Map {

using Quenzal::Common::UI::WindowManager;

void MapBackKey::OnUpdate() {
    if (Engine::Input::GetKeyDown(Engine::Input::KeyCode::Escape)) OnBackKey();
}

void MapBackKey::OnBackKey() {
    WindowManager& windows = WindowManager::Instance();
    if (windows.HasWindows()) {
        // Returns whether or not the window closed, so the exit panel cannot open under a window
        // that stays.
        windows.TryToHideByBackButton();
        return;
    }
    auto* panel = leavingApp.Get();
    if (!panel) return;
    if (panel->IsOpen())
        panel->Close();
    else
        panel->Open();
}

}  // namespace Velmoran::Game::Map
