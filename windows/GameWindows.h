/*
 * Gives each of these windows a type of its own and leaves its behaviour to GameWindow. Every
 * class passes itself as the template argument and adds no field or override, so no two of them
 * share a GameWindow instantiation and code can tell them apart by type alone. A window that needs
 * a reference of its own has to declare and remap it in its class, as InapCancelWindow does.
 */
#pragma once
#include "windows/GameWindow.h"

// The game's windows that show only their panel, title and buttons.
namespace Velmoran::Game::UI {

class RateUsWindow : public GameWindow<RateUsWindow> {};
class FortuneWheelWindow : public GameWindow<FortuneWheelWindow> {};
class PremiumWheelWindow : public GameWindow<PremiumWheelWindow> {};
class RewardSelectChestWindow : public GameWindow<RewardSelectChestWindow> {};
class WitchCinemaWindow : public GameWindow<WitchCinemaWindow> {};
class WelcomeBackWindow : public GameWindow<WelcomeBackWindow> {};
class DailyBonusWindow : public GameWindow<DailyBonusWindow> {};
class OfferWindow : public GameWindow<OfferWindow> {};
class DailyTaskWindow : public GameWindow<DailyTaskWindow> {};
class IntroduceTasksWindow : public GameWindow<IntroduceTasksWindow> {};
class WinStreakWindow : public GameWindow<WinStreakWindow> {};
class ChestHintWindow : public GameWindow<ChestHintWindow> {};
class IntroduceDailyBonusWindow : public GameWindow<IntroduceDailyBonusWindow> {};
class PiggyBankWindow : public GameWindow<PiggyBankWindow> {};
class UnlimitedLivesOfferWindow : public GameWindow<UnlimitedLivesOfferWindow> {};
class TrippleOfferWindow : public GameWindow<TrippleOfferWindow> {};
class QuestCustomizationWindow : public GameWindow<QuestCustomizationWindow> {};
class IntroduceCustomizationWindow : public GameWindow<IntroduceCustomizationWindow> {};

}  // namespace Velmoran::Game::UI
