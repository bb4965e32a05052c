#pragma once
#include "windows/GameWindow.h"

// The game's windows that show only their panel, title and buttons.
namespace Velmoran::Game::UI {

class DailyBonusWindow : public GameWindow<DailyBonusWindow> {};
class DailyTaskWindow : public GameWindow<DailyTaskWindow> {};
class IntroduceBoosterWindow : public GameWindow<IntroduceBoosterWindow> {};
class IntroduceDailyBonusWindow : public GameWindow<IntroduceDailyBonusWindow> {};

}  // namespace Velmoran::Game::UI
