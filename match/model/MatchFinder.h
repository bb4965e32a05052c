#pragma once
#include <cstdint>
#include <vector>

#include "match/model/IdIndex.h"
#include "match/model/MatchCells.h"
#include "match/model/PossibleMatchData.h"
#include "common/PositionInfo.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match {

class Board;

// The match search of one board. Every search first takes a snapshot of the
// board (the id of each cell's matchable item) and tests patterns on that
// snapshot only. The snapshot and the other working storage belong to this
// board's finder, so two boards never share them; a finder is not re-entrant.
class MatchFinder {
public:
    explicit MatchFinder(const Board& board);

    // Appends one entry per match standing on the current sublevel, largest
    // shapes first: cross(5, 3), line(5), cross(3, 3), line(4), square,
    // line(3); a cell belongs to at most one match.
    void FindMatches(std::vector<MatchCells>& result);
    // Exchanging the two items would make a line of three or a square.
    bool CanSwap(State::Common::PositionInfo one, State::Common::PositionInfo two);
    // The two cells' items may be exchanged without either completing a line
    // of three or a square at the other's cell.
    bool CanSwapWithoutAutoMatch(int oneCell, int twoCell);
    // `id` placed at the cell would complete a line of three or a square with
    // the items of the whole board.
    bool IsPossibleMatch(State::Common::PositionInfo target, IdIndex id);
    // Every move of the current sublevel, with the powerup each would create.
    void FindAllPossibleMatches(std::vector<PossibleMatchData>& result);
    // Whether any move exists; stops at the first.
    bool HasPossibleMatches();
    bool TryFindPossibleMatch(State::Common::PositionInfo from, Direction dir, PossibleMatchData& match);

    // For a caller that places or exchanges many items in a row (the shuffle):
    // take the whole board's snapshot once, keep it current with
    // RefreshSnapshotAt after every change, and test on it.
    void TakeAllSnapshot();
    void RefreshSnapshotAt(State::Common::PositionInfo pos);
    bool IsPossibleMatchOnSnapshot(State::Common::PositionInfo target, IdIndex id) const;
    bool CanSwapWithoutAutoMatchOnSnapshot(int oneCell, int twoCell) const;

private:
    // The snapshot is kept on a frame padded by two empty positions on every
    // side, so the pattern tests step to neighbours without range checks.
    static constexpr int Pad = 2;
    struct Runs {
        int up = 0, down = 0, right = 0, left = 0;
        int Vertical() const { return up + down + 1; }
        int Horizontal() const { return right + left + 1; }
    };
    enum class Pattern { Cross53, Line5, Cross33, Line4, Square, Line3 };

    int Index(State::Common::PositionInfo pos) const { return (pos.Row + Pad) * width_ + pos.Col + Pad; }
    State::Common::PositionInfo PositionOf(int index) const { return {index % width_ - Pad, index / width_ - Pad}; }
    bool InFrame(State::Common::PositionInfo pos) const;
    void SnapshotCurrent();
    void SnapshotAll();
    IdIndex MatchableIdAt(int cell) const;

    Runs CountRuns(int target, IdIndex id) const;
    // The same-id run lengths through every position, for the passes.
    void CountAllRuns();
    bool Stands(Pattern pattern, int target, IdIndex id, int horizontal, int vertical) const;
    void CollectCells(Pattern pattern, int target, IdIndex id, MatchCells& out) const;
    bool TrySquare(int target, IdIndex id, MatchCells* out) const;
    bool TestAt(Pattern pattern, int target, IdIndex id, MatchCells* out) const;
    bool IsPossibleMatchAt(int target, IdIndex id) const;
    bool FindPossibleMatch(int from, Direction dir, PossibleMatchData* match);
    void FindInteractable();
    // Visits the moves of the current sublevel until visit returns false.
    template <class Visit>
    void ForEachPossibleMove(Visit visit);

    const Board& board_;
    int width_ = 0;
    int dirStep_[4] = {};             // index step of RIGHT, UP, LEFT, DOWN
    std::vector<IdIndex> snapshot_;   // per padded position; NoId: no entry
    std::vector<char> interactable_;  // per padded position
    std::vector<int> cellIndex_;      // board cell -> padded position
    std::vector<uint8_t> horizontal_, vertical_;  // run lengths per padded position
    MatchCells scratch_;
};

}  // namespace Velmoran::Game::Match
