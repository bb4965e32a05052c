#pragma once
#include "platform/ui/Button.h"
#include "windows/GameWindow.h"

namespace Velmoran::Game::UI {

// The tasks introduction: the map's tasks button, moved into the window by
// the tutorial, and the map's cloud button each close it on a tap (the
// tasks button also opens the tasks in their tutorial mode).
class IntroduceTasksWindow : public GameWindow<IntroduceTasksWindow> {
public:
    // The buttons keep the closing; once the window is gone it does nothing.
    void Show(Engine::Button& closeButton, Engine::Button& cloudButton);
    void Hide();
};

}  // namespace Velmoran::Game::UI
