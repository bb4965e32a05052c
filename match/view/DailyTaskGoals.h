#pragma once
#include "match/view/IDailyTaskGoals.h"

namespace Velmoran::Game::Match {

// The player's daily tasks, as their controller answers; nothing while the
// controller does not exist.
class DailyTaskGoals final : public IDailyTaskGoals {
public:
    bool GoalsIsContainPowerupKind(PowerupKind kind) override;
    bool GoalsIsContainPowerupsComboKind(PowerupsComboKind kind) override;
    bool HasCurrentGoal(const std::string& itemId) override;
};

}  // namespace Velmoran::Game::Match
