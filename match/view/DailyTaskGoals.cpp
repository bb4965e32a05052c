/*
 * Passes each goal question on to the daily tasks controller. The instance is fetched anew on
 * every call and no pointer is kept, so a controller created or removed between calls is noticed;
 * without one the answer is false.
 */
#include "match/view/DailyTaskGoals.h"

#include "state/dailytasks/DailyTasksController.h"

namespace Velmoran::Game::Match {

using State::DailyTasksController;

bool DailyTaskGoals::GoalsIsContainPowerupKind(PowerupKind kind) {
    auto* tasks = DailyTasksController::Instance();
    return tasks != nullptr && tasks->GoalsIsContainPowerupKind(kind);
}

bool DailyTaskGoals::GoalsIsContainPowerupsComboKind(PowerupsComboKind kind) {
    auto* tasks = DailyTasksController::Instance();
    return tasks != nullptr && tasks->GoalsIsContainPowerupsComboKind(kind);
}

bool DailyTaskGoals::HasCurrentGoal(const std::string& itemId) {
    auto* tasks = DailyTasksController::Instance();
    return tasks != nullptr && tasks->HasCurrentGoal(itemId);
}

}  // namespace Velmoran::Game::Match
