/*
 * Works down a chain of fallbacks and stops at the first that gives a move: the board as it
 * stands, a shuffle, one bomb, then fresh free items. Each change is made on the board first and
 * shown afterwards, through AnimateItems or, for the bomb, a refresh of its one cell. The two
 * member lists are scratch storage, emptied before each use.
 */
#include "match/flow/PossibleMove.h"

#include <algorithm>

#include "match/flow/AnimateItems.h"
#include "match/flow/FlowWaits.h"
#include "match/model/StartupFill.h"
#include "platform/Debug.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

bool PossibleMove::HasMove() {
    return level_->board.HasNonBlockedPowerup() || level_->board.Finder().HasPossibleMatches();
}

Engine::Routine PossibleMove::EnsurePossibleMove() {
    if (HasMove()) co_return;
    co_await WaitSeconds(level_->view.ShowNoMovesBanner());
    if (level_->board.GetShuffle().TryShuffleItems()) {
        co_await AnimateItems(*level_, level_->timings().ShuffleDuration);
        co_return;
    }
    co_await AnimateItems(*level_);
    CollectBombCells();
    if (!bombCells_.empty()) {
        // The upper bound stays out of the draw, so three cells give index 0, 1 or 2; the list
        // must not be empty here.
        const int cell = bombCells_[static_cast<std::size_t>(
            level_->logicRandom.Range(0, static_cast<int>(bombCells_.size())))];
        level_->generator.PlacePowerupAtCell(PowerupKind::BOMB, cell);
        level_->view.RefreshCell(level_->board.GetField().Cell(cell).Pos);
        co_return;
    }
    Engine::Debug::LogError("No moves available :(");
    // Input would unlock on a board without a move: make the free items afresh.
    RefillFreeCellsAfresh(level_->board, level_->ids);
    co_await AnimateItems(*level_);
}

void PossibleMove::CollectBombCells() {
    bombCells_.clear();
    for (int cell : level_->board.GetField().CurWayCells())
        if (level_->board.CanPlacePowerupAt(cell) && BombHitsSomething(cell)) bombCells_.push_back(cell);
}

bool PossibleMove::BombHitsSomething(int cell) {
    const PositionInfo center = level_->board.GetField().Cell(cell).Pos;
    if (level_->board.Blockers().HasCellAnomalyTouchableByPowerupAt(center)) return true;
    region_.clear();
    level_->powerups.AddPowerupExplosionRegion(center, PowerupKind::BOMB, region_);
    // The bomb takes the place of whatever lies at the centre, so that cell must not count as
    // something it would hit.
    std::erase(region_, center);
    return level_->board.HasAnyTouchableByPowerup(region_);
}

}  // namespace Velmoran::Game::Match
