#pragma once
#include <vector>

#include "match/flow/LevelContext.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// Makes sure the player has a move: a free powerup or a possible match
// leaves the board as it is; otherwise the "no moves" banner plays and the
// items are shuffled. When no shuffle gives a move, a bomb goes on a cell
// where it would hit something, and when there is no such cell either the
// free items are made afresh, so the board is never left without a move.
class PossibleMove {
public:
    explicit PossibleMove(LevelContext& level) : level_(&level) {}

    Engine::Routine EnsurePossibleMove();

private:
    bool HasMove();
    void CollectBombCells();
    bool BombHitsSomething(int cell);

    LevelContext* level_;
    std::vector<int> bombCells_;
    std::vector<State::Common::PositionInfo> region_;
};

}  // namespace Velmoran::Game::Match
