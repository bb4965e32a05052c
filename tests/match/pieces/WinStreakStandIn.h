#pragma once
#include <cstddef>
#include <vector>

#include "match/pieces/powerups/IWinStreakController.h"

namespace Testing {

// Holds a win streak in memory, for levels played without the player's
// economy (tests); the game plays with PlayerWinStreak.
class WinStreakStandIn final : public Velmoran::Game::Match::IWinStreakController {
public:
    bool Active = false;
    int Tier = 0;
    int Progress = 0;
    std::vector<Velmoran::Game::Match::WinStreakTier> Tiers;  // tier n is Tiers[n - 1]

    bool IsActive() const override { return Active; }
    int CurrentTier() const override { return Tier; }
    int DialProgress() const override { return Progress; }
    Velmoran::Game::Match::WinStreakTier GetCurTierInfo() const override {
        if (!Active || Tier < 1 || Tier > static_cast<int>(Tiers.size())) return {};
        return Tiers[static_cast<std::size_t>(Tier - 1)];
    }
    void SetDialProgress(int value) override { Progress = value; }
};

}  // namespace Testing
