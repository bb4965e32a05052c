#pragma once
#include "windows/GameWindow.h"

// The game's windows that show only their panel, title and buttons.
namespace Velmoran::Game::UI {

class RateUsWindow : public GameWindow<RateUsWindow> {};
class RewardSelectChestWindow : public GameWindow<RewardSelectChestWindow> {};
class WitchCinemaWindow : public GameWindow<WitchCinemaWindow> {};
class WelcomeBackWindow : public GameWindow<WelcomeBackWindow> {};
class DailyBonusWindow : public GameWindow<DailyBonusWindow> {};
class DailyTaskWindow : public GameWindow<DailyTaskWindow> {};
class IntroduceBoosterWindow : public GameWindow<IntroduceBoosterWindow> {};
class WinStreakWindow : public GameWindow<WinStreakWindow> {};
class ChestHintWindow : public GameWindow<ChestHintWindow> {};
class IntroduceDailyBonusWindow : public GameWindow<IntroduceDailyBonusWindow> {};

}  // namespace Velmoran::Game::UI
