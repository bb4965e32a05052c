/*
 * Binds the button on its own object at creation, so that a press has the window manager bring up
 * the map settings window and call its Show.
 */
#include "windows/widgets/SettingsButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "presentation/windows/WindowManager.h"
#include "windows/BindClick.h"
#include "windows/MapSettingsWindow.h"

namespace Velmoran::Game::UI {

void SettingsButton::OnCreate() {
    BindClick(Engine::Ref<Engine::Button>(Object().GetComponent<Engine::Button>()), *this, &SettingsButton::OnPress);
}

void SettingsButton::OnPress() {
    Quenzal::Common::UI::WindowManager::ShowWindow<MapSettingsWindow>([](MapSettingsWindow& window) { window.Show(); });
}

}  // namespace Velmoran::Game::UI
