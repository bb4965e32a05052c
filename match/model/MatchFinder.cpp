/*
 * Finds matches and possible moves on a flat copy of the board's item ids, framed by an empty
 * border so that neighbours can be read without bounds checks. Most queries take a fresh snapshot
 * and then test patterns on it; FindMatches blanks the cells it has used, and the move search
 * exchanges two entries and puts them back. The OnSnapshot queries take none: they need
 * TakeAllSnapshot first and RefreshSnapshotAt after each board change. All queries share one
 * snapshot, so one that takes its own replaces what they rely on.
 */
#include "match/model/MatchFinder.h"

#include <algorithm>

#include "match/model/Board.h"
#include "match/model/DirectionExtensions.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

// Size, cell positions and direction steps are worked out once, so the field's layout must stay as
// it was here. A step becomes one addition to a flat index: with width_ 10, an offset of (0, 1) is
// +10.
MatchFinder::MatchFinder(const Board& board) : board_(board) {
    const Field& field = board.GetField();
    width_ = field.Cols() + 2 * Pad;
    const auto size = static_cast<std::size_t>(width_ * (field.Rows() + 2 * Pad));
    snapshot_.assign(size, NoId);
    interactable_.assign(size, 0);
    horizontal_.assign(size, 0);
    vertical_.assign(size, 0);
    for (int cell = 0; cell < field.CellCount(); ++cell) cellIndex_.push_back(Index(field.Cell(cell).Pos));
    for (const Direction dir : DirectionExtensions::AllDirections) {
        const Offset step = DirectionExtensions::GetOffset(dir);
        dirStep_[static_cast<int>(dir)] = step.x + step.y * width_;
    }
}

bool MatchFinder::InFrame(PositionInfo pos) const { return board_.GetField().IsValidWayCellPos(pos); }

// Board::ContainsMatchableItem with the item looked up once.
IdIndex MatchFinder::MatchableIdAt(int cell) const {
    const FieldItem* item = cell < 0 ? nullptr : board_.ItemInCell(cell);
    return item != nullptr && item->CanMatch() && board_.CanMatchAtCell(cell) ? item->Id : NoId;
}

void MatchFinder::SnapshotCurrent() {
    // Cells outside the current way are not written below; without this reset they would keep ids
    // from an older snapshot and join runs.
    std::fill(snapshot_.begin(), snapshot_.end(), NoId);
    for (int cell : board_.GetField().CurWayCells())
        snapshot_[static_cast<std::size_t>(cellIndex_[static_cast<std::size_t>(cell)])] = MatchableIdAt(cell);
}

// Covers the whole field, also cells outside the current way, for questions about placing items
// anywhere.
void MatchFinder::SnapshotAll() {
    std::fill(snapshot_.begin(), snapshot_.end(), NoId);
    for (std::size_t cell = 0; cell < cellIndex_.size(); ++cell)
        snapshot_[static_cast<std::size_t>(cellIndex_[cell])] = MatchableIdAt(static_cast<int>(cell));
}

// Runs through the target, never reading the target's own entry; the empty
// border stops every run inside the padded frame.
MatchFinder::Runs MatchFinder::CountRuns(int t, IdIndex id) const {
    Runs runs;
    // Empty cells and the border hold NoId too, so counting a run of it would not stop at the
    // frame.
    if (id == NoId) return runs;
    const IdIndex* s = snapshot_.data();
    while (s[t + (runs.up + 1) * width_] == id) ++runs.up;
    while (s[t - (runs.down + 1) * width_] == id) ++runs.down;
    while (s[t + runs.right + 1] == id) ++runs.right;
    while (s[t - runs.left - 1] == id) ++runs.left;
    return runs;
}

// Gives every cell the full length of the run it lies in: a row A A A B stores 3 3 3 1. Empty
// cells form runs as well, so readers must check for NoId first. The lengths go stale with any
// change to the snapshot.
void MatchFinder::CountAllRuns() {
    const int height = static_cast<int>(snapshot_.size()) / width_;
    for (int row = Pad; row < height - Pad; ++row) {
        for (int col = Pad; col < width_ - Pad;) {
            const int start = row * width_ + col;
            int end = col + 1;
            while (end < width_ - Pad && snapshot_[static_cast<std::size_t>(row * width_ + end)] == snapshot_[static_cast<std::size_t>(start)]) ++end;
            for (int c = col; c < end; ++c) horizontal_[static_cast<std::size_t>(row * width_ + c)] = static_cast<uint8_t>(end - col);
            col = end;
        }
    }
    for (int col = Pad; col < width_ - Pad; ++col) {
        for (int row = Pad; row < height - Pad;) {
            const IdIndex id = snapshot_[static_cast<std::size_t>(row * width_ + col)];
            int end = row + 1;
            while (end < height - Pad && snapshot_[static_cast<std::size_t>(end * width_ + col)] == id) ++end;
            for (int r = row; r < end; ++r) vertical_[static_cast<std::size_t>(r * width_ + col)] = static_cast<uint8_t>(end - row);
            row = end;
        }
    }
}

// `h` and `v` are run lengths with the target included; Square ignores them and reads the
// snapshot. Smaller shapes also stand where a larger one does: h = 5 with v = 3 satisfies
// everything but possibly Square, so callers that want the best shape must ask in descending
// order.
bool MatchFinder::Stands(Pattern pattern, int target, IdIndex id, int h, int v) const {
    switch (pattern) {
        case Pattern::Cross53: return (v >= 3 && h >= 5) || (v >= 5 && h >= 3);
        case Pattern::Line5: return h >= 5 || v >= 5;
        case Pattern::Cross33: return v >= 3 && h >= 3;
        case Pattern::Line4: return h >= 4 || v >= 4;
        case Pattern::Square: return TrySquare(target, id, nullptr);
        case Pattern::Line3: return h >= 3 || v >= 3;
    }
    return false;
}

// Lines: the horizontal run left to right when it is long enough, else the
// vertical run bottom to top. Crosses: the horizontal run, then the vertical
// run without the target a second time.
void MatchFinder::CollectCells(Pattern pattern, int t, IdIndex id, MatchCells& out) const {
    out.Clear();
    if (pattern == Pattern::Square) {
        TrySquare(t, id, &out);
        return;
    }
    const Runs runs = CountRuns(t, id);
    const int minLength = pattern == Pattern::Line5 ? 5 : pattern == Pattern::Line4 ? 4 : 3;
    const bool isCross = pattern == Pattern::Cross53 || pattern == Pattern::Cross33;
    const PositionInfo p = PositionOf(t);
    // A line takes one run only, but all of it: six in a row under Line5 gives six cells. The
    // pattern must already be known to stand, because the vertical run is the fallback and its
    // length is not checked here.
    const bool horizontal = isCross || runs.Horizontal() >= minLength;
    if (horizontal)
        for (int col = p.Col - runs.left; col <= p.Col + runs.right; ++col) out.Add({col, p.Row});
    if (isCross || !horizontal)
        for (int row = p.Row - runs.down; row <= p.Row + runs.up; ++row)
            if (!isCross || row != p.Row) out.Add({p.Col, row});
}

// The first quadrant, in the order (+1, +1), (+1, -1), (-1, +1), (-1, -1),
// whose three cells match; then at most one extra cell, the first of six
// places beside the square that matches.
bool MatchFinder::TrySquare(int t, IdIndex id, MatchCells* out) const {
    if (id == NoId) return false;
    const IdIndex* s = snapshot_.data();
    for (const int sx : {1, -1}) {
        for (const int sy : {1, -1}) {
            // With width_ 10 and t = 34, the first quadrant reads 35, 44 and 45. For sy = -1, `up`
            // is the cell below.
            const int side = t + sx, up = t + sy * width_, corner = side + sy * width_;
            if (s[side] != id || s[up] != id || s[corner] != id) continue;
            if (out != nullptr) {
                out->Clear();
                for (int cell : {t, side, up, corner}) out->Add(PositionOf(cell));
                // For that square the places are 33, 24, 36, 54, 46 and 55. Each touches a cell of
                // the square, so the reads go at most one cell into the border.
                const int extras[] = {t - sx, t - sy * width_, t + 2 * sx, t + 2 * sy * width_,
                                      t + 2 * sx + sy * width_, t + sx + 2 * sy * width_};
                for (const int extra : extras) {
                    if (s[extra] != id) continue;
                    out->Add(PositionOf(extra));
                    break;
                }
            }
            return true;
        }
    }
    return false;
}

// The target's own entry is not read, so this also answers what would happen if an item with `id`
// stood there.
bool MatchFinder::TestAt(Pattern pattern, int t, IdIndex id, MatchCells* out) const {
    if (id == NoId) return false;
    bool stands;
    if (pattern == Pattern::Square) {
        stands = TrySquare(t, id, nullptr);
    } else {
        const Runs runs = CountRuns(t, id);
        stands = Stands(pattern, t, id, runs.Horizontal(), runs.Vertical());
    }
    if (stands && out != nullptr) CollectCells(pattern, t, id, *out);
    return stands;
}

// Appends to `result` without clearing it. Each shape is searched over the whole board before the
// next smaller one, so a plain line cannot use up cells that a cross needs.
void MatchFinder::FindMatches(std::vector<MatchCells>& result) {
    SnapshotCurrent();
    CountAllRuns();
    constexpr Pattern passes[] = {Pattern::Cross53, Pattern::Line5,  Pattern::Cross33,
                                  Pattern::Line4,   Pattern::Square, Pattern::Line3};
    for (const Pattern pattern : passes) {
        for (const int t : cellIndex_) {
            const IdIndex id = snapshot_[static_cast<std::size_t>(t)];
            if (id == NoId || !Stands(pattern, t, id, horizontal_[static_cast<std::size_t>(t)],
                                      vertical_[static_cast<std::size_t>(t)]))
                continue;
            CollectCells(pattern, t, id, scratch_);
            result.push_back(scratch_);
            // Blanking keeps a cell from serving two matches, and the runs must then be counted
            // again. In a U of like items, three wide and three high, the first cross takes the
            // base and one side; the other side is left with two cells, but its old count would
            // still say 3.
            for (const PositionInfo& cell : scratch_) snapshot_[static_cast<std::size_t>(Index(cell))] = NoId;
            CountAllRuns();
        }
    }
}

bool MatchFinder::CanSwap(PositionInfo one, PositionInfo two) {
    if (!InFrame(one) || !InFrame(two)) return false;
    SnapshotCurrent();
    const int i = Index(one), j = Index(two);
    const IdIndex a = snapshot_[static_cast<std::size_t>(i)], b = snapshot_[static_cast<std::size_t>(j)];
    // Both entries are exchanged before testing; otherwise an item could pair with itself at the
    // cell it left. The exchange is not undone, as queries that need a true board take a new
    // snapshot.
    snapshot_[static_cast<std::size_t>(i)] = b;
    snapshot_[static_cast<std::size_t>(j)] = a;
    // Line3 and Square are enough, since every larger shape contains a line of three.
    return TestAt(Pattern::Line3, i, b, nullptr) || TestAt(Pattern::Line3, j, a, nullptr) || TrySquare(i, b, nullptr) ||
           TrySquare(j, a, nullptr);
}

bool MatchFinder::IsPossibleMatch(PositionInfo target, IdIndex id) {
    SnapshotAll();
    return IsPossibleMatchOnSnapshot(target, id);
}

bool MatchFinder::CanSwapWithoutAutoMatch(int oneCell, int twoCell) {
    SnapshotAll();
    return CanSwapWithoutAutoMatchOnSnapshot(oneCell, twoCell);
}

void MatchFinder::TakeAllSnapshot() { SnapshotAll(); }

// Brings one entry up to date after the board changed there, sparing a full snapshot. A position
// without a cell is ignored.
void MatchFinder::RefreshSnapshotAt(PositionInfo pos) {
    const int cell = board_.GetField().CellIndexAt(pos);
    if (cell >= 0) snapshot_[static_cast<std::size_t>(Index(pos))] = MatchableIdAt(cell);
}

bool MatchFinder::IsPossibleMatchAt(int target, IdIndex id) const {
    return TestAt(Pattern::Line3, target, id, nullptr) || TrySquare(target, id, nullptr);
}

bool MatchFinder::IsPossibleMatchOnSnapshot(PositionInfo target, IdIndex id) const {
    return InFrame(target) && IsPossibleMatchAt(Index(target), id);
}

// Any item counts here, not only matchable ones: an id that has no snapshot
// entry (a powerup's) simply finds no partner.
bool MatchFinder::CanSwapWithoutAutoMatchOnSnapshot(int oneCell, int twoCell) const {
    if (oneCell == twoCell) return false;
    const FieldItem* one = board_.ItemInCell(oneCell);
    const FieldItem* two = board_.ItemInCell(twoCell);
    if (one == nullptr || two == nullptr) return false;
    return !IsPossibleMatchAt(cellIndex_[static_cast<std::size_t>(oneCell)], two->Id) &&
           !IsPossibleMatchAt(cellIndex_[static_cast<std::size_t>(twoCell)], one->Id);
}

void MatchFinder::FindInteractable() {
    // The flags share the snapshot's layout and stay 0 in the border, so a neighbour's flag can be
    // read without asking whether the neighbour exists.
    std::fill(interactable_.begin(), interactable_.end(), 0);
    const Field& field = board_.GetField();
    for (int cell : field.CurWayCells())
        if (board_.Blockers().CanInsertAtPos(field.Cell(cell).Pos))
            interactable_[static_cast<std::size_t>(cellIndex_[static_cast<std::size_t>(cell)])] = 1;
}

// Moves the item at `from` one step and tests only the moved item at its
// destination, largest shape first; the snapshot is restored afterwards.
bool MatchFinder::FindPossibleMatch(int from, Direction dir, PossibleMatchData* match) {
    const int to = from + dirStep_[static_cast<int>(dir)];
    IdIndex* s = snapshot_.data();
    const IdIndex moved = s[from];
    if (moved == NoId) return false;
    // This may be NoId, in which case the item moves without a matchable partner. A match the
    // partner would make at `from` is not looked for; it turns up when the partner is moved the
    // opposite way.
    const IdIndex other = s[to];
    s[from] = other;
    s[to] = moved;
    // Every shape through the destination needs a like neighbour there.
    if (s[to + 1] != moved && s[to - 1] != moved && s[to + width_] != moved && s[to - width_] != moved) {
        // The exchange has to be undone on this exit too, because the callers try further moves on
        // the same snapshot.
        s[from] = moved;
        s[to] = other;
        return false;
    }

    // Line4 reports ROCKET_H for rows and columns alike.
    constexpr std::pair<Pattern, PowerupKind> tests[] = {
        {Pattern::Cross53, PowerupKind::LAMP}, {Pattern::Line5, PowerupKind::LAMP},
        {Pattern::Cross33, PowerupKind::BOMB}, {Pattern::Line4, PowerupKind::ROCKET_H},
        {Pattern::Square, PowerupKind::BAT},   {Pattern::Line3, PowerupKind::INVALID}};
    const Runs runs = CountRuns(to, moved);
    const int h = runs.Horizontal(), v = runs.Vertical();
    bool found = false;
    // Without a result to fill, any line of three or square settles the question and the ranking
    // is skipped.
    if (match == nullptr) {
        found = h >= 3 || v >= 3 || TrySquare(to, moved, nullptr);
    } else {
        for (const auto& [pattern, powerup] : tests) {
            if (!Stands(pattern, to, moved, h, v)) continue;
            CollectCells(pattern, to, moved, match->Match);
            match->Pos = PositionOf(from);
            match->Dir = dir;
            match->Powerup = powerup;
            found = true;
            break;
        }
    }
    // `match` is written only on a hit, while the snapshot is put back either way.
    s[from] = moved;
    s[to] = other;
    return found;
}

// Takes the snapshot and flags once for all moves, so `visit` must leave the snapshot as it found
// it; returning false ends the walk. The moved item must be matchable, but its destination need
// only be interactable.
template <class Visit>
void MatchFinder::ForEachPossibleMove(Visit visit) {
    SnapshotCurrent();
    FindInteractable();
    for (int cell : board_.GetField().CurWayCells()) {
        const int from = cellIndex_[static_cast<std::size_t>(cell)];
        if (!interactable_[static_cast<std::size_t>(from)] || snapshot_[static_cast<std::size_t>(from)] == NoId) continue;
        for (const Direction dir : DirectionExtensions::AllDirections) {
            if (!interactable_[static_cast<std::size_t>(from + dirStep_[static_cast<int>(dir)])]) continue;
            if (!visit(from, dir)) return;
        }
    }
}

void MatchFinder::FindAllPossibleMatches(std::vector<PossibleMatchData>& result) {
    result.clear();
    PossibleMatchData match;
    // One exchange can be listed twice, once from each side, when both items would match. Reusing
    // `match` works because each hit overwrites the cells, position, direction and powerup.
    ForEachPossibleMove([&](int from, Direction dir) {
        if (FindPossibleMatch(from, dir, &match)) result.push_back(match);
        return true;
    });
}

bool MatchFinder::HasPossibleMatches() {
    bool found = false;
    ForEachPossibleMove([&](int from, Direction dir) {
        found = FindPossibleMatch(from, dir, nullptr);
        // Stops the walk at the first move that works.
        return !found;
    });
    return found;
}

bool MatchFinder::TryFindPossibleMatch(PositionInfo from, Direction dir, PossibleMatchData& match) {
    const PositionInfo to = from + DirectionExtensions::GetOffset(dir);
    // Only the frame is checked here; unlike the full search, the interactable flags are not
    // consulted.
    if (!InFrame(from) || !InFrame(to)) return false;
    SnapshotCurrent();
    return FindPossibleMatch(Index(from), dir, &match);
}

}  // namespace Velmoran::Game::Match
