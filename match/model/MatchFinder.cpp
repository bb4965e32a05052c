#include "match/model/MatchFinder.h"

#include "match/model/Board.h"
#include "match/model/DirectionExtensions.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

namespace {
// The square test's quadrants (column sign, row sign), in the order tried.
constexpr Offset Signs[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
}  // namespace

MatchFinder::MatchFinder(const Board& board) : board_(board) {
    const Field& field = board.GetField();
    const std::size_t frame = static_cast<std::size_t>(field.Cols()) * static_cast<std::size_t>(field.Rows());
    snapshot_.assign(frame, NoId);
    interactable_.assign(frame, 0);
}

std::size_t MatchFinder::Frame(PositionInfo pos) const {
    return static_cast<std::size_t>(pos.Row) * static_cast<std::size_t>(board_.GetField().Cols()) +
           static_cast<std::size_t>(pos.Col);
}

IdIndex MatchFinder::At(PositionInfo pos) const {
    return board_.GetField().IsValidWayCellPos(pos) ? snapshot_[Frame(pos)] : NoId;
}

IdIndex MatchFinder::MatchableIdAt(int cell) const {
    return board_.ContainsMatchableItem(cell) ? board_.ItemInCell(cell)->Id : NoId;
}

void MatchFinder::SnapshotCurrent() {
    std::fill(snapshot_.begin(), snapshot_.end(), NoId);
    const Field& field = board_.GetField();
    for (int cell : field.CurWayCells()) Slot(field.Cell(cell).Pos) = MatchableIdAt(cell);
}

void MatchFinder::SnapshotAll() {
    std::fill(snapshot_.begin(), snapshot_.end(), NoId);
    const Field& field = board_.GetField();
    for (int cell = 0; cell < field.CellCount(); ++cell) Slot(field.Cell(cell).Pos) = MatchableIdAt(cell);
}

// Runs through the target, never reading the target's own entry.
MatchFinder::Runs MatchFinder::CountRuns(PositionInfo t, IdIndex id) const {
    Runs runs;
    while (Matches({t.Col, t.Row + runs.up + 1}, id)) ++runs.up;
    while (Matches({t.Col, t.Row - runs.down - 1}, id)) ++runs.down;
    while (Matches({t.Col + runs.right + 1, t.Row}, id)) ++runs.right;
    while (Matches({t.Col - runs.left - 1, t.Row}, id)) ++runs.left;
    return runs;
}

void MatchFinder::AddHorizontal(PositionInfo t, const Runs& runs, MatchCells& out) const {
    for (int col = t.Col - runs.left; col <= t.Col + runs.right; ++col) out.Add({col, t.Row});
}

void MatchFinder::AddVertical(PositionInfo t, const Runs& runs, bool withTarget, MatchCells& out) const {
    for (int row = t.Row - runs.down; row <= t.Row + runs.up; ++row)
        if (withTarget || row != t.Row) out.Add({t.Col, row});
}

bool MatchFinder::TryLine(PositionInfo t, IdIndex id, int minLength, MatchCells* out) const {
    if (id == NoId) return false;
    const Runs runs = CountRuns(t, id);
    const bool horizontal = runs.Horizontal() >= minLength;
    if (!horizontal && runs.Vertical() < minLength) return false;
    if (out != nullptr) {
        out->Clear();
        horizontal ? AddHorizontal(t, runs, *out) : AddVertical(t, runs, true, *out);
    }
    return true;
}

// The horizontal run left to right, then the vertical run bottom to top; the
// target, in both, is listed once.
bool MatchFinder::TryCross(PositionInfo t, IdIndex id, int along, int across, MatchCells* out) const {
    if (id == NoId) return false;
    const Runs runs = CountRuns(t, id);
    const int v = runs.Vertical(), h = runs.Horizontal();
    if (!((v >= across && h >= along) || (v >= along && h >= across))) return false;
    if (out != nullptr) {
        out->Clear();
        AddHorizontal(t, runs, *out);
        AddVertical(t, runs, false, *out);
    }
    return true;
}

bool MatchFinder::TrySquare(PositionInfo t, IdIndex id, MatchCells* out) const {
    if (id == NoId) return false;
    for (const Offset s : Signs) {
        const PositionInfo side{t.Col + s.x, t.Row}, up{t.Col, t.Row + s.y}, corner{t.Col + s.x, t.Row + s.y};
        if (!Matches(side, id) || !Matches(up, id) || !Matches(corner, id)) continue;
        if (out != nullptr) {
            out->Clear();
            out->Add(t);
            out->Add(side);
            out->Add(up);
            out->Add(corner);
            const PositionInfo extras[] = {{t.Col - s.x, t.Row},         {t.Col, t.Row - s.y},
                                           {t.Col + 2 * s.x, t.Row},     {t.Col, t.Row + 2 * s.y},
                                           {t.Col + 2 * s.x, t.Row + s.y}, {t.Col + s.x, t.Row + 2 * s.y}};
            for (const PositionInfo& extra : extras) {
                if (!Matches(extra, id)) continue;
                out->Add(extra);
                break;
            }
        }
        return true;
    }
    return false;
}

bool MatchFinder::TryPattern(Pattern pattern, PositionInfo t, IdIndex id, MatchCells* out) const {
    switch (pattern) {
        case Pattern::Cross53: return TryCross(t, id, 5, 3, out);
        case Pattern::Line5: return TryLine(t, id, 5, out);
        case Pattern::Cross33: return TryCross(t, id, 3, 3, out);
        case Pattern::Line4: return TryLine(t, id, 4, out);
        case Pattern::Square: return TrySquare(t, id, out);
        case Pattern::Line3: return TryLine(t, id, 3, out);
    }
    return false;
}

void MatchFinder::FindMatches(std::vector<MatchCells>& result) {
    SnapshotCurrent();
    constexpr Pattern passes[] = {Pattern::Cross53, Pattern::Line5,
                                  Pattern::Cross33, Pattern::Line4, Pattern::Square, Pattern::Line3};
    for (const Pattern pattern : passes) {
        for (const PositionInfo& pos : board_.GetField().AllCellsPositions()) {
            const IdIndex id = At(pos);
            if (id == NoId || !TryPattern(pattern, pos, id, &scratch_)) continue;
            result.push_back(scratch_);
            for (const PositionInfo& cell : scratch_) Slot(cell) = NoId;
        }
    }
}

bool MatchFinder::CanSwap(PositionInfo one, PositionInfo two) {
    SnapshotCurrent();
    const IdIndex a = At(one), b = At(two);
    if (board_.GetField().IsValidWayCellPos(one)) Slot(one) = b;
    if (board_.GetField().IsValidWayCellPos(two)) Slot(two) = a;
    return TryLine(one, b, 3, nullptr) || TryLine(two, a, 3, nullptr) || TrySquare(one, b, nullptr) ||
           TrySquare(two, a, nullptr);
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

void MatchFinder::RefreshSnapshotAt(PositionInfo pos) {
    const int cell = board_.GetField().CellIndexAt(pos);
    if (cell >= 0) Slot(pos) = MatchableIdAt(cell);
}

bool MatchFinder::IsPossibleMatchOnSnapshot(PositionInfo target, IdIndex id) const {
    return TryLine(target, id, 3, nullptr) || TrySquare(target, id, nullptr);
}

// Any item counts here, not only matchable ones: an id that has no snapshot
// entry (a powerup's) simply finds no partner.
bool MatchFinder::CanSwapWithoutAutoMatchOnSnapshot(int oneCell, int twoCell) const {
    if (oneCell == twoCell) return false;
    const FieldItem* one = board_.ItemInCell(oneCell);
    const FieldItem* two = board_.ItemInCell(twoCell);
    if (one == nullptr || two == nullptr) return false;
    const Field& field = board_.GetField();
    return !IsPossibleMatchOnSnapshot(field.Cell(oneCell).Pos, two->Id) &&
           !IsPossibleMatchOnSnapshot(field.Cell(twoCell).Pos, one->Id);
}

void MatchFinder::FindInteractable() {
    std::fill(interactable_.begin(), interactable_.end(), 0);
    for (const PositionInfo& pos : board_.GetField().CurCellsPositions())
        if (board_.CanInsertAtPos(pos)) interactable_[Frame(pos)] = 1;
}

// Moves the item at `from` one step and tests only the moved item at its
// destination, largest shape first; the snapshot is restored afterwards.
bool MatchFinder::FindPossibleMatch(PositionInfo from, Direction dir, PossibleMatchData* match) {
    const PositionInfo to = from + DirectionExtensions::GetOffset(dir);
    const IdIndex moved = At(from);
    if (moved == NoId) return false;
    const IdIndex other = At(to);
    Slot(from) = other;
    Slot(to) = moved;

    constexpr std::pair<Pattern, PowerupKind> tests[] = {
        {Pattern::Cross53, PowerupKind::LAMP},  {Pattern::Line5, PowerupKind::LAMP},
        {Pattern::Cross33, PowerupKind::BOMB},  {Pattern::Line4, PowerupKind::ROCKET_H},
        {Pattern::Square, PowerupKind::BAT},    {Pattern::Line3, PowerupKind::INVALID}};
    bool found = false;
    if (match == nullptr) {
        found = TryLine(to, moved, 3, nullptr) || TrySquare(to, moved, nullptr);
    } else {
        for (const auto& [pattern, powerup] : tests) {
            if (!TryPattern(pattern, to, moved, &match->Match)) continue;
            match->Pos = from;
            match->Dir = dir;
            match->Powerup = powerup;
            found = true;
            break;
        }
    }
    Slot(from) = moved;
    Slot(to) = other;
    return found;
}

template <class Visit>
void MatchFinder::ForEachPossibleMove(Visit visit) {
    SnapshotCurrent();
    FindInteractable();
    const Field& field = board_.GetField();
    for (const PositionInfo& pos : field.CurCellsPositions()) {
        if (!interactable_[Frame(pos)] || At(pos) == NoId) continue;
        for (const Direction dir : DirectionExtensions::AllDirections) {
            const PositionInfo to = pos + DirectionExtensions::GetOffset(dir);
            if (!field.IsValidWayCellPos(to) || !interactable_[Frame(to)]) continue;
            if (!visit(pos, dir)) return;
        }
    }
}

void MatchFinder::FindAllPossibleMatches(std::vector<PossibleMatchData>& result) {
    result.clear();
    PossibleMatchData match;
    ForEachPossibleMove([&](PositionInfo pos, Direction dir) {
        if (FindPossibleMatch(pos, dir, &match)) result.push_back(match);
        return true;
    });
}

bool MatchFinder::HasPossibleMatches() {
    bool found = false;
    ForEachPossibleMove([&](PositionInfo pos, Direction dir) {
        found = FindPossibleMatch(pos, dir, nullptr);
        return !found;
    });
    return found;
}

bool MatchFinder::TryFindPossibleMatch(PositionInfo from, Direction dir, PossibleMatchData& match) {
    SnapshotCurrent();
    const PositionInfo to = from + DirectionExtensions::GetOffset(dir);
    if (!board_.GetField().IsValidWayCellPos(from) || !board_.GetField().IsValidWayCellPos(to)) return false;
    return FindPossibleMatch(from, dir, &match);
}

}  // namespace Velmoran::Game::Match
