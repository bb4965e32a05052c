#pragma once
#include <functional>
#include <vector>

#include "match/flow/LevelContext.h"
#include "match/flow/LevelFinale.h"
#include "match/flow/MatchStepFlow.h"
#include "match/flow/PossibleMove.h"
#include "match/model/IdIndex.h"
#include "match/model/MatchCells.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// One player move from its action to a quiet board: the move is taken off
// the counter, the action runs (a swap, a swap with powerups, a double tap,
// a booster's region), matches are cleared and the board refilled until no
// match is left, and the move ends with the blockers' and powerups' steps, a
// sublevel switch when one is due, win-streak powerups, and the decision:
// won, out of moves, or the next move. Cells are the board's cell indices.
class MoveLoop {
public:
    // `isBlockerGoal` tells whether an item blocker id counts for a goal
    // still wanted, now or as its next layer.
    MoveLoop(LevelContext& level, MatchStepFlow& steps, PossibleMove& possible, LevelFinale& finale,
             std::function<bool(IdIndex)> isBlockerGoal);

    Engine::Routine HandleSwap(int one, int two);
    Engine::Routine ActivatePowerupBySwap(int one, int two);
    Engine::Routine ActivatePowerupByTap(int cell);
    Engine::Routine MatchItemsAfterBoosterUse(std::vector<State::Common::PositionInfo> region, float impactDelay);

    // Clears matches and refills until none is left.
    Engine::Routine HandleMatches();
    // One match pass without refill.
    Engine::Routine HandleMatchesOnce();

private:
    void OnMoveStart(bool decCounter);
    Engine::Routine HandleSinglePowerupSwap(int powerupCell, int itemCell);
    Engine::Routine OnMoveComplete();
    bool IsSublevelSwitchDue() const;
    Engine::Routine StartNextSublevel(int index);

    LevelContext* level_;
    MatchStepFlow* steps_;
    PossibleMove* possible_;
    LevelFinale* finale_;
    std::function<bool(IdIndex)> isBlockerGoal_;
    std::vector<MatchCells> matches_;
};

}  // namespace Velmoran::Game::Match
