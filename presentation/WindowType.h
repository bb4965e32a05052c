#pragma once
#include <cstdint>

namespace Quenzal::Common::UI {

// The kind of a window, set on its template; listeners of window events use
// it to pick out the windows they care about.
enum class WindowType : int32_t {
    None = 0,
    LevelAddMovesWindow = 104,
    FortuneWheelWindow = 107,
    MapSelectScrollWindow = 108,
    MapSelectChestWindow = 109,
    InapPurchasingWindow = 111,
    WitchCinema = 113,
    StartLevelWindow = 114,
    DailyBonusWindow = 116,
    PreLoadingWindow = 119,
    DailyTaskWindow = 120,
    MapTasksWindow = 121,
    IntroduceBoosterWindow = 122,
    IntroduceTasksWindow = 123,
    WinStreakWindow = 125,
    NotEnoughtStarsWindow = 127,
    PiggyBankWindow = 131,
    UnlimitedLivesOfferWindow = 132,
    PremiumWheelWindow = 135,
    TrippleOfferWindow = 136,
    QuestCustomizationWindow = 137,
};

}  // namespace Quenzal::Common::UI
