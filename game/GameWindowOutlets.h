/*
 * Owns the windows' links and binds each to the outlet of its interface through member
 * initialisers alone.
 */
#pragma once
#include "state/links/OutletBinding.h"
#include "windows/links/GameWindowLinks.h"

namespace Velmoran {

// The windows' links bound to their outlets for the life of the game.
class GameWindowOutlets {
public:
    GameWindowOutlets() = default;
    // No copies: the bindings are made from the links inside this very object.
    GameWindowOutlets(const GameWindowOutlets&) = delete;
    GameWindowOutlets& operator=(const GameWindowOutlets&) = delete;

private:
    // Must stay above the bindings: members are built in this order and destroyed in reverse.
    Game::UI::GameWindowLinks links_;
    State::OutletBinding<State::ISceneWindows> sceneWindows_{links_.sceneWindows};
    State::OutletBinding<State::ISaveConflictWindow> saveConflictWindow_{links_.saveConflictWindow};
    State::OutletBinding<Game::UI::IWinStreakTier> winStreakTier_{links_.winStreakTier};
    State::OutletBinding<State::IShopWindows> shopWindows_{links_.shopWindows};
    State::OutletBinding<State::IOfferWindows> offerWindows_{links_.offerWindows};
    // One `dailyWindows` object answers for two interfaces, so it is bound twice.
    State::OutletBinding<State::IDailyBonusWindow> dailyBonusWindow_{links_.dailyWindows};
    State::OutletBinding<State::IDailyTaskWindow> dailyTaskWindow_{links_.dailyWindows};
};

}  // namespace Velmoran
