/*
 * Opens the win streak's window by class name, under the type that FinishWindow returns.
 */
#include "map/tutorials/IntroduceWinStreakTutorial.h"

#include "presentation/windows/WindowManager.h"

namespace Velmoran::Game::Tutorial {

void IntroduceWinStreakTutorial::OpenWindow() {
    Quenzal::Common::UI::WindowManager::ShowWindow(WINDOW_CLASS, FinishWindow());
}

}  // namespace Velmoran::Game::Tutorial
