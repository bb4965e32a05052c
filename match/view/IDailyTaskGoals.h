#pragma once
#include <string>

#include "common/PowerupKind.h"
#include "common/PowerupsComboKind.h"

namespace Velmoran::Game::Match {

// What the level asks of today's daily task: whether one of its goals is
// this powerup kind, combination or matched item. All false while daily
// tasks are off or there is no current task.
class IDailyTaskGoals {
public:
    virtual ~IDailyTaskGoals() = default;
    virtual bool GoalsIsContainPowerupKind(PowerupKind kind) = 0;
    virtual bool GoalsIsContainPowerupsComboKind(PowerupsComboKind kind) = 0;
    virtual bool HasCurrentGoal(const std::string& itemId) = 0;
};

}  // namespace Velmoran::Game::Match
