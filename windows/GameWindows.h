#pragma once
#include "windows/GameWindow.h"

// The game's windows that show only their panel, title and buttons.
namespace Velmoran::Game::UI {

class FortuneWheelWindow : public GameWindow<FortuneWheelWindow> {};
class PremiumWheelWindow : public GameWindow<PremiumWheelWindow> {};
class DailyBonusWindow : public GameWindow<DailyBonusWindow> {};
class OfferWindow : public GameWindow<OfferWindow> {};
class DailyTaskWindow : public GameWindow<DailyTaskWindow> {};
class IntroduceBoosterWindow : public GameWindow<IntroduceBoosterWindow> {};
class IntroduceTasksWindow : public GameWindow<IntroduceTasksWindow> {};
class IntroduceDailyBonusWindow : public GameWindow<IntroduceDailyBonusWindow> {};
class PiggyBankWindow : public GameWindow<PiggyBankWindow> {};
class UnlimitedLivesOfferWindow : public GameWindow<UnlimitedLivesOfferWindow> {};
class TrippleOfferWindow : public GameWindow<TrippleOfferWindow> {};
class QuestCustomizationWindow : public GameWindow<QuestCustomizationWindow> {};
class IntroduceCustomizationWindow : public GameWindow<IntroduceCustomizationWindow> {};

}  // namespace Velmoran::Game::UI
