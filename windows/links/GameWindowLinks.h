#pragma once
#include "windows/links/DailyWindows.h"
#include "windows/links/OfferWindows.h"
#include "windows/links/PlayerWinStreakTier.h"
#include "windows/links/SaveConflictWindowOpener.h"
#include "windows/links/SceneWindows.h"
#include "windows/links/ShopWindows.h"

namespace Velmoran::Game::UI {

// The windows' side of the ports the game state and the level windows call
// through: scene changes, the save conflict, the win streak's tier, the
// shop's windows and the daily ones. The game binds each to its outlet (the
// running level's flow, StarterLevelFlow, with the level scene).
struct GameWindowLinks {
    SceneWindows sceneWindows;
    SaveConflictWindowOpener saveConflictWindow;
    PlayerWinStreakTier winStreakTier;
    ShopWindows shopWindows;
    DailyWindows dailyWindows;
    OfferWindows offerWindows;
};

}  // namespace Velmoran::Game::UI
