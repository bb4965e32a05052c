/*
 * Hides the pause window and passes control to either the leave question or the about window.
 * Windows are opened through the window manager, which runs the given callback on the window to
 * show it.
 */
#include "windows/LevelSettingsWindow.h"

#include "presentation/windows/WindowManager.h"
#include "windows/BindClick.h"
#include "windows/AboutGameWindow.h"
#include "windows/LevelLeaveWindow.h"

namespace Velmoran::Game::UI {

using Quenzal::Common::UI::WindowManager;

void LevelSettingsWindow::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(leaveButton, aboutButton); }

void LevelSettingsWindow::OnCreate() {
    GameWindow::OnCreate();
    BindClick(leaveButton, *this, &LevelSettingsWindow::OnLeave);
    BindClick(aboutButton, *this, &LevelSettingsWindow::OnAbout);
}

void LevelSettingsWindow::OnLeave() {
    Hide();
    WindowManager::ShowWindow<LevelLeaveWindow>([](LevelLeaveWindow& window) { window.Show(); });
}

// The about window is read from here: once it closes the settings come back.
void LevelSettingsWindow::OnAbout() {
    Hide();
    WindowManager::ShowWindow<AboutGameWindow>([](AboutGameWindow& window) { window.Show(); });
    // Queued after the about window has been requested, so the order of these calls matters. The
    // callback captures nothing and does not depend on this instance still being alive.
    WindowManager::EnqueueCallback(
        [] { WindowManager::ShowWindow<LevelSettingsWindow>([](LevelSettingsWindow& window) { window.Show(); }); });
}

// Without a controller nothing is hidden, and the callers still open their next window.
void LevelSettingsWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

}  // namespace Velmoran::Game::UI
