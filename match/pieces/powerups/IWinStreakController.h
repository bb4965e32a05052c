#pragma once
#include <string>
#include <vector>

namespace Velmoran::Game::Match {

// One tier of the win streak: the steps of its full dial and the texts of
// the powerups a full dial pays. The empty tier pays nothing and never fills.
struct WinStreakTier {
    int DegreesCount = 0;
    std::vector<std::string> Rewards;
};

// What the level asks of the player's win streak. The progress is the
// player's and lives on from level to level; storing it saves the game.
class IWinStreakController {
public:
    virtual ~IWinStreakController() = default;
    virtual bool IsActive() const = 0;
    // 0 for none; tiers count from 1.
    virtual int CurrentTier() const = 0;
    virtual int DialProgress() const = 0;
    // The current tier, or the empty tier while the streak is off or has none.
    virtual WinStreakTier GetCurTierInfo() const = 0;
    virtual void SetDialProgress(int value) = 0;
};

}  // namespace Velmoran::Game::Match
