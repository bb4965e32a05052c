#pragma once
#include <cstdint>

namespace Quenzal::Common::UI {

// The kind of a window, set on its template's controller; listeners of window
// events use it to pick out the windows they care about. None is invalid on a
// template. LoadingWindow, MapSelectScrollWindow, MapSelectChestWindow and
// SelectChapterWindow have no window of their own.
enum class WindowType : int32_t {
    None = 0,
    LoadingWindow = 100,
    LevelLeaveWindow = 101,
    LevelSettingsWindow = 102,
    InapCancelWindow = 103,
    LevelAddMovesWindow = 104,
    LevelWinWindow = 105,
    LevelBuyBoostersWindow = 106,
    FortuneWheelWindow = 107,
    MapSelectScrollWindow = 108,
    MapSelectChestWindow = 109,
    MapLeaveWindow = 110,
    InapPurchasingWindow = 111,
    NoInternetConnectionWindow = 112,
    WitchCinema = 113,
    StartLevelWindow = 114,
    RateUsWindow = 115,
    DailyBonusWindow = 116,
    MapSettingsWindow = 117,
    SelectChapterWindow = 118,
    PreLoadingWindow = 119,
    DailyTaskWindow = 120,
    MapTasksWindow = 121,
    IntroduceBoosterWindow = 122,
    IntroduceTasksWindow = 123,
    OfferWindow = 124,
    WinStreakWindow = 125,
    LangSelectWindow = 126,
    NotEnoughtStarsWindow = 127,
    ChestHintWindow = 128,
    IntroduceDailyBonusWindow = 129,
    SaveResolveConflictsWindow = 130,
    PiggyBankWindow = 131,
    UnlimitedLivesOfferWindow = 132,
    AboutGameWindow = 133,
    WelcomeBackWindow = 134,
    PremiumWheelWindow = 135,
    TrippleOfferWindow = 136,
    QuestCustomizationWindow = 137,
    IntroduceCustomizationWindow = 138,
};

}  // namespace Quenzal::Common::UI
