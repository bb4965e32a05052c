#pragma once
#include <span>
#include <stdexcept>
#include <vector>

#include "match/model/IntRect.h"
#include "match/model/WayCell.h"
#include "platform/Vector.h"
#include "state/defs/field/LevelFieldInfo.h"
#include "state/defs/level/SublevelInfo.h"

namespace Velmoran::Game::Match {

// A field definition that cannot make a board.
class FieldBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shape of one level's board: its cells with their gravity and portals,
// the spawn points, the exits, and the current sublevel with its cells and
// the order in which gravity visits them. Cells are kept in the field
// definition's order and found by position through a dense frame index.
class Field {
public:
    static constexpr float CellSize = 0.7f;

    // Throws FieldBuildError for a cell outside the frame or listed twice
    // and for a spawn on no cell; logs a repeated spawn and keeps the first.
    // The current sublevel is the first (the whole frame without sublevels).
    Field(const State::LevelFieldInfo& info, std::span<const State::SublevelInfo> sublevels);

    const State::LevelFieldInfo& Info() const { return *info_; }
    int Cols() const { return cols_; }
    int Rows() const { return rows_; }

    // Cells of the whole board.
    bool IsValidWayCellPos(State::Common::PositionInfo pos) const {
        return pos.Col >= 0 && pos.Col < cols_ && pos.Row >= 0 && pos.Row < rows_;
    }
    bool HasWayCell(State::Common::PositionInfo pos) const { return CellIndexAt(pos) >= 0; }
    // -1 where no cell is.
    int CellIndexAt(State::Common::PositionInfo pos) const {
        return IsValidWayCellPos(pos) ? cellAt_[static_cast<std::size_t>(FrameIndex(pos))] : -1;
    }
    WayCell* TryGetWayCell(State::Common::PositionInfo pos);
    const WayCell* TryGetWayCell(State::Common::PositionInfo pos) const;
    WayCell& Cell(int index) { return cells_[static_cast<std::size_t>(index)]; }
    const WayCell& Cell(int index) const { return cells_[static_cast<std::size_t>(index)]; }
    int CellCount() const { return static_cast<int>(cells_.size()); }
    std::span<const WayCell> AllWayCells() const { return cells_; }
    std::span<const State::Common::PositionInfo> AllCellsPositions() const { return allPositions_; }
    std::span<const int> AllDestinationCells() const { return destinations_; }
    std::span<const State::Common::PositionInfo> AllSpawnPositions() const { return spawnPositions_; }
    // Drawing-order bonus: lower rows and, within a row, cells further right draw on top.
    int GetCellOrdering(State::Common::PositionInfo pos) const { return pos.Col + Cols() * (Rows() - pos.Row); }

    // The spawn point feeding the cell at `target`, or null.
    SpawnCell* SpawnAt(State::Common::PositionInfo target) {
        if (!IsValidWayCellPos(target)) return nullptr;
        const int index = spawnAt_[static_cast<std::size_t>(FrameIndex(target))];
        return index < 0 ? nullptr : &spawns_[static_cast<std::size_t>(index)];
    }
    std::span<SpawnCell> Spawns() { return spawns_; }

    // World coordinates, with the board object at `boardPos`.
    Engine::Vec2 GetCellWorldPos(State::Common::PositionInfo pos, Engine::Vec2 boardPos = {}) const;
    // The position under a world point, halves to even; may lie outside the frame.
    State::Common::PositionInfo GetCellColRow(Engine::Vec2 world, Engine::Vec2 boardPos = {}) const;

    // The current sublevel.
    int CurSublevelInd() const { return curSublevel_; }
    int SublevelCount() const { return static_cast<int>(sublevels_.size()); }
    // Throws FieldBuildError "Invalid sublevel index: <i>" for a level with
    // sublevels and an index outside them.
    void ConfigureSublevel(int index);
    bool IsLastSublevel() const { return curSublevel_ >= SublevelCount() - 1; }
    static IntRect GetSublevelRect(const State::SublevelInfo& sublevel);
    IntRect SublevelRect(int index) const { return sublevels_[static_cast<std::size_t>(index)]; }
    const IntRect& CurrentRect() const { return currentRect_; }
    bool IsInsideCurrentRect(State::Common::PositionInfo pos) const { return currentRect_.Contains(pos); }
    bool IsOutsideCurrentRect(State::Common::PositionInfo pos) const { return !IsInsideCurrentRect(pos); }
    bool IsCurrentCell(int index) const { return isCurrent_[static_cast<std::size_t>(index)] != 0; }
    std::span<const int> CurWayCells() const { return curCells_; }
    std::span<const State::Common::PositionInfo> CurCellsPositions() const { return curPositions_; }
    std::span<const int> CurDestinationCells() const { return curDestinations_; }
    std::span<const State::Common::PositionInfo> CurSpawnPositions() const { return curSpawnPositions_; }
    bool IsCurrentDestination(State::Common::PositionInfo pos) const {
        const int index = CellIndexAt(pos);
        return index >= 0 && IsCurrentDestinationCell(index);
    }
    bool IsCurrentDestinationCell(int index) const { return isCurrentDestination_[static_cast<std::size_t>(index)] != 0; }
    // Cells nearer the current spawn points in steps of fall first.
    std::span<const int> CurFallOrder() const { return fallOrder_; }

private:
    void CreateWayCells();
    void CreateSpawnCells();
    void CalcDestinationCells();
    void CalcFallOrder();
    int FrameIndex(State::Common::PositionInfo pos) const { return pos.Row * cols_ + pos.Col; }

    const State::LevelFieldInfo* info_;
    // The frame's size, read on every lookup.
    int cols_;
    int rows_;
    std::vector<IntRect> sublevels_;
    std::vector<WayCell> cells_;
    std::vector<State::Common::PositionInfo> allPositions_;
    std::vector<int> cellAt_;  // frame index -> cell index or -1
    std::vector<SpawnCell> spawns_;
    std::vector<State::Common::PositionInfo> spawnPositions_;
    std::vector<int> spawnAt_;  // frame index -> spawn index or -1
    std::vector<int> destinations_;

    int curSublevel_ = 0;
    IntRect currentRect_;
    std::vector<char> isCurrent_;             // per cell
    std::vector<char> isCurrentDestination_;  // per cell
    std::vector<int> curCells_;
    std::vector<State::Common::PositionInfo> curPositions_;
    std::vector<int> curDestinations_;
    std::vector<State::Common::PositionInfo> curSpawnPositions_;
    std::vector<int> fallOrder_;
};

}  // namespace Velmoran::Game::Match
