#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/BoosterName.h"
#include "common/PowerupKind.h"

namespace Velmoran::Game::UI {

// What the level-flow windows ask of the running level: its goals as they
// stand, moves bought, and the restart. The level scene sets it up
// (State::Outlet<ILevelFlow>) while it runs; without it the windows only log.
class ILevelFlow {
public:
    struct Goal {
        std::string GoalId;  // the goal's item id
        int Counter = 0;     // what is left of it
        bool IsAchieved = false;
    };

    virtual ~ILevelFlow() = default;
    // In the level's order.
    virtual std::vector<Goal> Goals() const = 0;
    // Adds the moves, takes the price as gold and places the powerups.
    virtual void OnSuccessBuyMoves(int movesValue, int price, const std::vector<Match::PowerupKind>& bonusPowerups) = 0;
    // Ends the level as lost and opens its start-level window again, with
    // those boosters chosen.
    virtual void ShowRestartLevelWindow(const std::optional<std::vector<State::BoosterName>>& boosters) = 0;
};

}  // namespace Velmoran::Game::UI
