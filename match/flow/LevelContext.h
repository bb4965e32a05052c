#pragma once
#include <exception>
#include <functional>

#include "match/flow/BoardView.h"
#include "match/flow/ILevelBlockers.h"
#include "match/flow/ILevelPowerups.h"
#include "match/flow/ILevelPowerupsGenerator.h"
#include "match/flow/InputLock.h"
#include "match/flow/LevelPieces.h"
#include "match/model/Board.h"
#include "match/model/ItemIdGenerator.h"
#include "match/model/LevelGoals.h"
#include "match/model/MovesCounter.h"
#include "match/model/Timings.h"
#include "platform/Component.h"
#include "platform/Random.h"

namespace Velmoran::Game::Match {

// What every routine of a running level reaches: the host they run on, the
// board with its pieces, the view, the counters, the input lock and the two
// random streams (logic draws decide the board; cosmetic ones only what is
// shown and heard). The starter owns all of it for the length of the level.
struct LevelContext {
    Engine::Component& host;
    LevelPieces& pieces;
    Board& board;
    ItemIdGenerator& ids;
    ILevelBlockers& blockers;
    ILevelPowerups& powerups;
    ILevelPowerupsGenerator& generator;
    BoardView& view;
    MovesCounter& moves;
    LevelGoals& goals;
    InputLock& lock;
    Engine::RandomStream& logicRandom;
    Engine::RandomStream& cosmeticRandom;
    // Ends the level after an error inside one of its routines.
    std::function<void(const std::exception&)> onError;

    // Starts a routine of the level on the host; an error escaping it goes
    // to onError instead of the scheduler.
    Engine::RoutineHandle Start(Engine::Routine routine);

    const Timings& timings() const { return board.GetTimings(); }
    float GoalsProgress() const { return pieces.GoalsProgress(goals); }
};

}  // namespace Velmoran::Game::Match
