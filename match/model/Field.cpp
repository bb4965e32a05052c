/*
 * Turns a field definition into indexed cells, spawns and exits, then derives the view of one
 * sublevel from them. The constructor's order matters: the frame tables are sized first, cells
 * fill them, spawns and exits look cells up, and ConfigureSublevel comes last. Changing sublevel
 * rebuilds only the current lists and the fall order; cell indices stay valid for the field's
 * whole life.
 */
#include "match/model/Field.h"

#include <cmath>
#include <string>

#include "core/logging/Log.h"
#include "match/model/DirectionExtensions.h"
#include "match/model/MatchCells.h"

namespace Velmoran::Game::Match {

using Quenzal::Utils::Log;
using Quenzal::Utils::LogTag;
using State::Common::PositionInfo;

Field::Field(const State::LevelFieldInfo& info, std::span<const State::SublevelInfo> sublevels) : info_(&info), cols_(info.Cols), rows_(info.Rows) {
    // A match holds at most a row and a column of cells.
    if (Cols() + Rows() > MatchCells::Capacity)
        throw FieldBuildError("Field '" + info_->Id + "' - frame " + std::to_string(Cols()) + "x" +
                              std::to_string(Rows()) + " is larger than a board can be");
    for (const auto& sublevel : sublevels) sublevels_.push_back(GetSublevelRect(sublevel));
    // An empty or negative frame gets no table at all. Testing the corner also covers two negative
    // sizes, whose product would be positive; no position is valid then, so the empty tables are
    // never indexed.
    const int frame = IsValidWayCellPos({Cols() - 1, Rows() - 1}) ? Cols() * Rows() : 0;
    cellAt_.assign(static_cast<std::size_t>(frame), -1);
    spawnAt_.assign(static_cast<std::size_t>(frame), -1);
    CreateWayCells();
    CreateSpawnCells();
    CalcDestinationCells();
    ConfigureSublevel(0);
}

WayCell* Field::TryGetWayCell(PositionInfo pos) {
    const int index = CellIndexAt(pos);
    return index < 0 ? nullptr : &cells_[static_cast<std::size_t>(index)];
}

const WayCell* Field::TryGetWayCell(PositionInfo pos) const {
    const int index = CellIndexAt(pos);
    return index < 0 ? nullptr : &cells_[static_cast<std::size_t>(index)];
}

void Field::CreateWayCells() {
    for (const auto& def : info_->Cells) {
        // Each cell is entered in cellAt_ as it is made, which is how a second one at the same
        // position is noticed.
        if (!IsValidWayCellPos(def.Pos) || HasWayCell(def.Pos))
            throw FieldBuildError("Field '" + info_->Id + "' - duplicated or out-bounds cell found " +
                                  def.Pos.ToString());
        WayCell cell;
        cell.Pos = def.Pos;
        cell.GravityDirection = def.Gravity;
        cell.GravityNormal = DirectionExtensions::GetOffset(def.Gravity);
        cell.GravityOrtho = DirectionExtensions::GetOffset(DirectionExtensions::Next(def.Gravity));
        cell.HasPortal = def.Portal.has_value();
        // A portal replaces the step along gravity. Without one, a cell at (3, 5) with gravity
        // DOWN leads to (3, 4), which may hold no cell.
        cell.NextPos = def.Portal ? *def.Portal : def.Pos + cell.GravityNormal;
        cellAt_[static_cast<std::size_t>(FrameIndex(def.Pos))] = static_cast<int>(cells_.size());
        cells_.push_back(cell);
        allPositions_.push_back(def.Pos);
    }
}

void Field::CreateSpawnCells() {
    for (const PositionInfo& pos : info_->Spawns) {
        const int target = CellIndexAt(pos);
        if (target < 0) throw FieldBuildError("Can't found target cell for spawn at " + pos.ToString());
        int& slot = spawnAt_[static_cast<std::size_t>(FrameIndex(pos))];
        if (slot >= 0) {
            Log::TraceError(LogTag::Match, "Duplicated spawn found at " + pos.ToString());
            continue;
        }
        slot = static_cast<int>(spawns_.size());
        // The spawn's own position lies one step against gravity from its target: for a target at
        // (3, 8) with gravity DOWN it is (3, 9), possibly outside the frame.
        spawns_.push_back({target, pos - Cell(target).GravityNormal, 0});
        spawnPositions_.push_back(pos);
    }
}

// A cell is an exit by shape when it has no portal and no cell lies straight ahead or diagonally
// ahead. Under gravity DOWN, (2, 3) is no exit if (3, 2) exists, even with (2, 2) missing. Listed
// destinations are added afterwards, skipping repeats and positions without a cell.
void Field::CalcDestinationCells() {
    std::vector<char> isExit(cells_.size(), 0);
    for (int i = 0; i < CellCount(); ++i) {
        const WayCell& cell = Cell(i);
        if (cell.HasPortal || HasWayCell(cell.NextPos) || HasWayCell(cell.NextPos + cell.GravityOrtho) ||
            HasWayCell(cell.NextPos - cell.GravityOrtho))
            continue;
        isExit[static_cast<std::size_t>(i)] = 1;
        destinations_.push_back(i);
    }
    for (const PositionInfo& pos : info_->Destinations) {
        const int index = CellIndexAt(pos);
        if (index < 0 || isExit[static_cast<std::size_t>(index)]) continue;
        isExit[static_cast<std::size_t>(index)] = 1;
        destinations_.push_back(index);
    }
}

IntRect Field::GetSublevelRect(const State::SublevelInfo& sublevel) {
    return {sublevel.Pos.Col, sublevel.Pos.Row, sublevel.Width, sublevel.Height};
}

void Field::ConfigureSublevel(int index) {
    if (sublevels_.empty()) {
        currentRect_ = {0, 0, Cols(), Rows()};
    } else {
        // The check comes before any change, so a bad index leaves the previous sublevel in place.
        // Without sublevels, any index selects the whole frame.
        if (index < 0 || index >= SublevelCount())
            throw FieldBuildError("Invalid sublevel index: " + std::to_string(index));
        currentRect_ = sublevels_[static_cast<std::size_t>(index)];
    }
    curSublevel_ = index;

    isCurrent_.assign(cells_.size(), 0);
    isCurrentDestination_.assign(cells_.size(), 0);
    curCells_.clear();
    curPositions_.clear();
    for (int i = 0; i < CellCount(); ++i) {
        if (!IsInsideCurrentRect(Cell(i).Pos)) continue;
        isCurrent_[static_cast<std::size_t>(i)] = 1;
        curCells_.push_back(i);
        curPositions_.push_back(Cell(i).Pos);
    }
    curDestinations_.clear();
    for (int i : destinations_) {
        if (!IsCurrentCell(i)) continue;
        curDestinations_.push_back(i);
        isCurrentDestination_[static_cast<std::size_t>(i)] = 1;
    }
    curSpawnPositions_.clear();
    for (const PositionInfo& pos : spawnPositions_)
        if (IsInsideCurrentRect(pos)) curSpawnPositions_.push_back(pos);
    // Must run last, as it reads the current cells, marks and spawn positions rebuilt above.
    CalcFallOrder();
}

// Breadth first from the spawn points along the ways items travel. The walk
// stays on the current sublevel's cells: a fall path that leads on into
// another room would let the refill move items where no sublevel shows them.
void Field::CalcFallOrder() {
    fallOrder_.clear();
    std::vector<char> visited(cells_.size(), 0);
    std::vector<PositionInfo> front;
    std::vector<PositionInfo> next(curSpawnPositions_.begin(), curSpawnPositions_.end());
    while (!next.empty()) {
        // The swap separates the layer being read from the one being filled. Repeats may enter
        // `next`; the visited test drops them when their layer is read.
        front.swap(next);
        next.clear();
        for (const PositionInfo& p : front) {
            const int index = CellIndexAt(p);
            if (index < 0 || !IsCurrentCell(index) || visited[static_cast<std::size_t>(index)]) continue;
            visited[static_cast<std::size_t>(index)] = 1;
            fallOrder_.push_back(index);
            const WayCell& cell = Cell(index);
            // Straight ahead is queued before the two diagonals, which sets the order within a
            // layer. A portal leads only to its target.
            next.push_back(cell.NextPos);
            if (!cell.HasPortal) {
                next.push_back(cell.NextPos + cell.GravityOrtho);
                next.push_back(cell.NextPos - cell.GravityOrtho);
            }
        }
    }
    // Cells no spawn reaches follow in definition order, so the fall order holds each current cell
    // exactly once.
    for (int index : curCells_)
        if (!visited[static_cast<std::size_t>(index)]) fallOrder_.push_back(index);
}

// The frame is centred on the board: with 9 columns, column 4 lies at the board's x and column 0
// at (0 - 4) * 0.7 = -2.8 from it. Dividing as float keeps the half cell of an even count.
Engine::Vec2 Field::GetCellWorldPos(PositionInfo pos, Engine::Vec2 boardPos) const {
    return {boardPos.x + (static_cast<float>(pos.Col) - static_cast<float>(Cols() - 1) / 2.0f) * CellSize,
            boardPos.y + (static_cast<float>(pos.Row) - static_cast<float>(Rows() - 1) / 2.0f) * CellSize};
}

// The inverse of GetCellWorldPos: with 9 columns, a point 0.7 right of the board's x gives 4 + 1 =
// column 5.
PositionInfo Field::GetCellColRow(Engine::Vec2 world, Engine::Vec2 boardPos) const {
    const float col = static_cast<float>(Cols() - 1) / 2.0f + (world.x - boardPos.x) / CellSize;
    const float row = static_cast<float>(Rows() - 1) / 2.0f + (world.y - boardPos.y) / CellSize;
    return {static_cast<int32_t>(std::nearbyint(col)), static_cast<int32_t>(std::nearbyint(row))};
}

}  // namespace Velmoran::Game::Match
