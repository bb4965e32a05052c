#pragma once
#include <vector>

#include "match/model/IdIndex.h"
#include "match/model/MatchCells.h"
#include "match/model/PossibleMatchData.h"
#include "state/common/PositionInfo.h"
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
    struct Runs {
        int up = 0, down = 0, right = 0, left = 0;
        int Vertical() const { return up + down + 1; }
        int Horizontal() const { return right + left + 1; }
    };
    enum class Pattern { Cross53, Line5, Cross33, Line4, Square, Line3 };

    void SnapshotCurrent();
    void SnapshotAll();
    IdIndex MatchableIdAt(int cell) const;
    IdIndex At(State::Common::PositionInfo pos) const;
    IdIndex& Slot(State::Common::PositionInfo pos) { return snapshot_[Frame(pos)]; }
    std::size_t Frame(State::Common::PositionInfo pos) const;
    bool Matches(State::Common::PositionInfo pos, IdIndex id) const { return id != NoId && At(pos) == id; }

    Runs CountRuns(State::Common::PositionInfo target, IdIndex id) const;
    void AddHorizontal(State::Common::PositionInfo target, const Runs& runs, MatchCells& out) const;
    void AddVertical(State::Common::PositionInfo target, const Runs& runs, bool withTarget, MatchCells& out) const;
    bool TryLine(State::Common::PositionInfo target, IdIndex id, int minLength, MatchCells* out) const;
    bool TryCross(State::Common::PositionInfo target, IdIndex id, int along, int across, MatchCells* out) const;
    bool TrySquare(State::Common::PositionInfo target, IdIndex id, MatchCells* out) const;
    bool TryPattern(Pattern pattern, State::Common::PositionInfo target, IdIndex id, MatchCells* out) const;
    bool FindPossibleMatch(State::Common::PositionInfo from, Direction dir, PossibleMatchData* match);
    void FindInteractable();
    // Visits the moves of the current sublevel until visit returns false.
    template <class Visit>
    void ForEachPossibleMove(Visit visit);

    const Board& board_;
    std::vector<IdIndex> snapshot_;    // per frame position; NoId: no entry
    std::vector<char> interactable_;   // per frame position
    MatchCells scratch_;
};

}  // namespace Velmoran::Game::Match
