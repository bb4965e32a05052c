#pragma once
#include "windows/MissBonusesPanel.h"

namespace Velmoran::Game::UI {

// The tier the player's win streak would lose; 0 while the streak is off.
class PlayerWinStreakTier final : public IWinStreakTier {
public:
    int CurrentTier() const override;
};

}  // namespace Velmoran::Game::UI
