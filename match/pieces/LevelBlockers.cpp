/*
 * Takes the move loop's blocker events and hands them to the yarn spreading or to the touch flow,
 * turning cell indices into cells where needed. Matches and explosions return the touch flow's
 * routine for the caller to run, while a delivery starts its routine on the host and returns at
 * once. Both helpers work on the same manager and goals as this class.
 */
#include "match/pieces/LevelBlockers.h"

#include "match/rules/powerups/PowerupRegions.h"

namespace Velmoran::Game::Match {

// touches_ keeps hold of spreading_, so spreading_ has to be declared before it in the class to be
// constructed first.
LevelBlockers::LevelBlockers(Engine::Component& host, BlockerManager& manager, IBlockerGoals& goals)
    : host_(&host), manager_(&manager), goals_(&goals), spreading_(manager, goals),
      touches_(host, manager, spreading_, goals) {}

void LevelBlockers::HandleSpreadBySwap(int fromCell, int toCell) {
    const Field& field = manager_->Owner().GetField();
    spreading_.HandleSpreadBySwap(field.Cell(fromCell), field.Cell(toCell));
}

void LevelBlockers::HandleSpreadByMatch(std::span<const PositionInfo> clearedCells, float delay) {
    spreading_.HandleSpreadByMatch(clearedCells, delay);
}

void LevelBlockers::HandleSpreadByImpaction(PositionInfo from, std::span<const PositionInfo> region,
                                            bool isDirectional) {
    spreading_.HandleSpreadByImpaction(from, region, isDirectional, BombsAndRocketsChainDelay);
}

Engine::Routine LevelBlockers::HandleMatch(std::span<const MatchedCell> matched, std::span<const MatchedCell> cleared) {
    return touches_.HandleMatch(matched, cleared);
}

Engine::Routine LevelBlockers::HandleExplosion(std::span<const PositionInfo> region,
                                               std::span<const MatchedCell> cleared, bool matched) {
    return touches_.HandleExplosion(region, cleared, matched);
}

// No kind of cell blocker does anything at the end of a move.
Engine::Routine LevelBlockers::HandleMoveComplete() { co_return; }

void LevelBlockers::HandleDelivered(ItemHandle item) {
    const FieldItem* delivered = manager_->Owner().Item(item);
    // A handle whose item is gone, an item without a blocker and a blocker that is no delivery
    // target are all ignored.
    if (delivered == nullptr || !delivered->Blocker || !delivered->Blocker->IsDeliveryTarget()) return;
    host_->StartRoutine(touches_.HandleDelivered(*delivered->Blocker, item));
}

void LevelBlockers::BreakItemBlockersAfterWin() {
    Board& board = manager_->Owner();
    Field& field = board.GetField();
    for (int cell : field.CurWayCells()) {
        const FieldItem* item = board.ItemInCell(cell);
        if (item == nullptr || !item->Blocker || !manager_->ItemFlags(*item->Blocker).IsBreaksAfterWin) continue;
        // The blocker is copied because Place may destroy the item that holds it, which would
        // leave the item pointer dangling. TakeItem empties the cell first, so the cell keeps no
        // handle to a destroyed item.
        const ItemBlocker blocker = *item->Blocker;
        goals_->Place(blocker, field.Cell(cell).TakeItem());
    }
}

}  // namespace Velmoran::Game::Match
