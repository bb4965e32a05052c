#pragma once
#include <span>
#include <vector>

#include "match/model/ItemHandle.h"
#include "match/model/MatchCells.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

class Board;

// A position a match or an impact reached, with the item taken off there
// (none where the item stayed, held by a blocker that absorbs the match).
struct MatchedCell {
    State::Common::PositionInfo Pos;
    ItemHandle Item;
};

// One match of a step: its cells, the cell its powerup would appear on and
// the cells whose items it took off.
struct MatchGroup {
    std::vector<int> Cells;
    int Pivot = -1;
    std::vector<int> ClearedCells;
};

// What one match step or impact takes off the board, as the move loop hands
// it on to the powerups, the blockers and the goals. The items leave their
// cells here; whoever credits them destroys them. The lists belong to this
// step object and are reused by its next step.
class MatchStep {
public:
    explicit MatchStep(Board& board);

    // Takes the items of the matches in the finder's order. A match's pivot
    // is chosen before any item leaves: the cell whose item came the longest
    // way in the last animation, the later cell on a tie, else the first cell.
    void TakeMatches(std::span<const MatchCells> matches);
    // Takes what an impact clears at each position of the region, in order.
    void TakeImpacted(std::span<const State::Common::PositionInfo> region);

    // Every position reached, each once, in the order first reached.
    const std::vector<MatchedCell>& Matched() const { return matched_; }
    // The items taken off, each once, in the order taken.
    const std::vector<MatchedCell>& Cleared() const { return cleared_; }
    std::span<const MatchGroup> Groups() const { return {groups_.data(), groupCount_}; }

private:
    void Clear();
    bool Known(const std::vector<MatchedCell>& cells, State::Common::PositionInfo pos) const;

    Board& board_;
    std::vector<MatchedCell> matched_;
    std::vector<MatchedCell> cleared_;
    std::vector<MatchGroup> groups_;
    std::size_t groupCount_ = 0;
};

// The delays with which cleared items are handed to the goals: 0.015 s
// apart, starting again at 0 once the next would reach 0.075 s.
class ClearedItemStagger {
public:
    float Next();

private:
    float delay_ = 0.0f;
};

}  // namespace Velmoran::Game::Match
