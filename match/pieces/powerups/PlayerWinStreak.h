#pragma once
#include "match/pieces/powerups/IWinStreakController.h"

namespace Velmoran::Game::Match {

// The player's win streak as the level sees it: the game state's win-streak
// controller. Without one (a level played outside the game state) the
// streak is off and the dial keeps nothing.
class PlayerWinStreak final : public IWinStreakController {
public:
    bool IsActive() const override;
    int CurrentTier() const override;
    int DialProgress() const override;
    WinStreakTier GetCurTierInfo() const override;
    void SetDialProgress(int value) override;
};

}  // namespace Velmoran::Game::Match
