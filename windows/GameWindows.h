#pragma once
#include "windows/GameWindow.h"

// The game's windows that show only their panel, title and buttons.
namespace Velmoran::Game::UI {

class IntroduceBoosterWindow : public GameWindow<IntroduceBoosterWindow> {};

}  // namespace Velmoran::Game::UI
