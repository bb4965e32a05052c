/*
 * Builds the board and makes its direct changes: creating items, swapping two cells and the resets
 * around a move. Cells hold handles while the items live in the store, so each change resolves a
 * handle through Item() and skips a cell that gives null. Matching is passed on to the finder.
 */
#include "match/model/Board.h"

#include <string>

#include "match/model/EmptyBlockerStorage.h"
#include "platform/Debug.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

// Members are built in declaration order: the field precedes the item store, whose size comes from
// the cell count (81 cells give 81 * 2 + 16 = 178), and the helpers that take the board itself
// come last.
Board::Board(const State::LevelInfo& level, const State::LevelFieldInfo& field, const ItemKinds& kinds,
             const SpawnTable& spawnTable, Engine::RandomStream& logicRandom,
             std::unique_ptr<IBlockerStorage> blockers)
    : level_(&level),
      kinds_(&kinds),
      spawnTable_(&spawnTable),
      random_(&logicRandom),
      field_(field, level.Sublevels),
      items_(static_cast<std::size_t>(field_.CellCount()) * 2 + 16),
      blockers_(blockers ? std::move(blockers) : std::make_unique<EmptyBlockerStorage>()),
      finder_(*this),
      gravity_(*this),
      shuffle_(*this) {}

// Null becomes an empty storage, so queries can call blockers_ unchecked. The old storage is
// destroyed here; references got from Blockers() end with it.
void Board::SetBlockers(std::unique_ptr<IBlockerStorage> blockers) {
    blockers_ = blockers ? std::move(blockers) : std::make_unique<EmptyBlockerStorage>();
}

ItemBlocker Board::MakeItemBlocker(IdIndex id) const {
    const ItemBlockerKind& kind = kinds_->Blocker(id);
    return {id, kind.Info, kind.CanMatch, kind.BreaksByPowerup};
}

ItemHandle Board::CreateItem(IdIndex id) {
    // NoId is tested first so that it never reaches the kind lookup or the name lookup.
    if (id == NoId || !kinds_->Item(id).Registered) {
        Engine::Debug::LogError("Can't create FieldItem with key = '" + (id == NoId ? std::string() : kinds_->Name(id)) +
                                "' custom selector: False");
        return {};
    }
    const ItemKind& kind = kinds_->Item(id);
    FieldItem item;
    item.Id = id;
    item.IsColourItem = kind.IsColourItem;
    item.Powerup = kind.Powerup;
    if (kind.EmbeddedBlocker != NoId) item.Blocker = MakeItemBlocker(kind.EmbeddedBlocker);
    return items_.Create(item);
}

void Board::SwapItems(int one, int two) {
    WayCell& a = field_.Cell(one);
    WayCell& b = field_.Cell(two);
    // The handles change places before the paths are written, so the item now in `a` gets a step
    // from b to a.
    std::swap(a.CurrentItem, b.CurrentItem);
    if (FieldItem* item = Item(a.CurrentItem)) {
        item->Path.Clear();
        item->Path.Steps.push_back({PathStepKind::Swap, b.Pos, a.Pos});
    }
    if (FieldItem* item = Item(b.CurrentItem)) {
        item->Path.Clear();
        item->Path.Steps.push_back({PathStepKind::Swap, a.Pos, b.Pos});
    }
}

void Board::HandleMoveStart() {
    for (const WayCell& cell : field_.AllWayCells())
        if (FieldItem* item = Item(cell.CurrentItem)) item->LastPathLength = 0;
}

void Board::ResetSpawnCounters() {
    for (SpawnCell& spawn : field_.Spawns()) spawn.ResetCounter();
}

void Board::GetMatchedCells(std::vector<MatchCells>& result) {
    result.clear();
    finder_.FindMatches(result);
}

}  // namespace Velmoran::Game::Match
