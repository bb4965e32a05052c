#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/BoosterName.h"
#include "common/PriceInfo.h"
#include "state/level/LevelAttemptStats.h"

namespace Velmoran::Game::Match {

// The game windows the level starter opens. The level sits below the game
// windows, so the window layer plugs in the real ones; each call asks the
// window manager, which may drop the request (then nothing more happens).
class ILevelWindows {
public:
    virtual ~ILevelWindows() = default;

    // At once, after the win is recorded: animates from the balance and the
    // map's stars as they were before the win.
    virtual void ShowLevelWin(const State::LevelAttemptStats& stats, const State::Common::PriceInfo& balanceBefore, int starsBefore) = 0;
    // No moves left: the window either buys moves (the starter's
    // OnSuccessBuyMoves) or, declined, leads to the restart window.
    virtual void ShowAddMoves(const State::LevelAttemptStats& stats) = 0;
    // At once: the start-level window as a restart of `levelName`.
    virtual void ShowRestartLevel(const std::string& levelName, const std::vector<State::BoosterName>& boosters) = 0;
    // The shop window that sells the booster (an empty stock's button).
    virtual void ShowBuyBooster(State::BoosterName /*booster*/) {}
    // The level settings window; `shown` runs from its initialiser.
    virtual void ShowLevelSettings(std::function<void()> shown) = 0;
    // The win-streak window, from a tap on the level's dial.
    virtual void ShowWinStreak() {}
    // A window is open, an opening is queued or a window is loading: the
    // board takes no gesture meanwhile.
    virtual bool HasWindows() const { return false; }
    // The back key while windows are open: the top one closes where it can.
    virtual void HideTopWindowByBackKey() {}
};

}  // namespace Velmoran::Game::Match
