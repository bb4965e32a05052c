#pragma once
#include <string>
#include <vector>

#include "match/model/ItemIdGenerator.h"
#include "match/model/LevelGoals.h"
#include "match/rules/blockers/YarnSpreading.h"
#include "match/rules/powerups/ImpactedCells.h"
#include "match/rules/powerups/PowerupRegions.h"
#include "match/rules/powerups/PowerupTargeting.h"
#include "tests/support/match/BlockerBoard.h"

namespace Testing {

// A blocker board (see BlockerBoard.h for the notation) with the level's
// goals, the move's impacted cells and the powerups' targeting.
class PowerupBoard {
public:
    // `goals`: goal ids of the level, each wanting 10.
    explicit PowerupBoard(const Grid& grid, std::vector<std::string> goals = {}, unsigned seed = 7);

    BlockerBoard& blockers() { return board_; }
    Velmoran::Game::Match::Board& board() { return board_.board(); }
    Velmoran::Game::Match::ImpactedCells& impacted() { return impacted_; }
    Velmoran::Game::Match::PowerupTargeting& targeting() { return targeting_; }
    Velmoran::Game::Match::LevelGoals& goals() { return goals_; }
    int Cell(int col, int row) { return board_.board().GetField().CellIndexAt({col, row}); }

    // The positions as a grid of the board's frame: x for a position of the
    // list on a cell, ! for one on a hole, . for other cells, # for holes.
    Grid Marked(const std::vector<Velmoran::State::Common::PositionInfo>& positions);

    // Adds the goal ids to the board's level, each wanting 10.
    static BlockerBoard& WithGoals(BlockerBoard& board, const std::vector<std::string>& goals);

private:

    BlockerBoard board_;
    Velmoran::Game::Match::LevelGoals goals_;
    Velmoran::Game::Match::ItemIdGenerator ids_;
    Velmoran::Game::Match::YarnSpreading spreading_;
    Velmoran::Game::Match::ImpactedCells impacted_;
    Velmoran::Game::Match::PowerupTargeting targeting_;
};

// Marks on a plain frame, for region tests: `shape` rows top first, # holes.
Grid MarkedOn(const Grid& shape, const std::vector<Velmoran::State::Common::PositionInfo>& positions);

}  // namespace Testing
