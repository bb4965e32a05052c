/*
 * Shows the introduction and makes two outside buttons close it.
 */
#include "windows/IntroduceTasksWindow.h"

#include "windows/BindClick.h"

namespace Velmoran::Game::UI {

void IntroduceTasksWindow::Show(Engine::Button& closeButton, Engine::Button& cloudButton) {
    GameWindow::Show();
    for (Engine::Button* button : {&closeButton, &cloudButton})
        BindClick(Engine::Ref<Engine::Button>(button), *this, &IntroduceTasksWindow::Hide);
}

void IntroduceTasksWindow::Hide() {
    // The buttons keep their listeners after closing, so later taps arrive here with the window
    // already hidden.
    if (auto* controller = Controller(); controller && controller->IsVisible()) controller->Hide();
}

}  // namespace Velmoran::Game::UI
