#pragma once

#include "common/BoosterName.h"

namespace Velmoran::Game::Match {

// What the buttons drawn on the level's screen ask of the running level.
class ILevelButtons {
public:
    virtual ~ILevelButtons() = default;

    // The screen's pause button: the level's settings, as the back key opens them.
    virtual void OnBackBtnClicked() = 0;
    // A booster button with none in stock: the booster's shop.
    virtual void ShowBuyBooster(State::BoosterName booster) = 0;
    // A click on the overlay of the armed booster disarms it.
    virtual void OnBoosterOverlayClicked() = 0;
    // A tap on the win-streak dial: the win-streak window, unless a move runs or a window is up.
    virtual void OnWinStreakDialClicked() = 0;
};

}  // namespace Velmoran::Game::Match
