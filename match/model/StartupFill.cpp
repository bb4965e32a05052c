/*
 * Fills a board with items at the start and remakes its free items when no move is left.
 * InstantStartupFill hands groups of cells to GroupFill, which places items and then blockers.
 * RefillFreeCellsAfresh repeats FillAfresh until the finder sees a move or the attempts run out.
 * Both ways choose ids against the finder's snapshot, so it has to be refreshed after each placed
 * item.
 */
#include "match/model/StartupFill.h"

#include <span>
#include <vector>

#include "match/model/Board.h"
#include "match/model/ItemIdGenerator.h"
#include "match/model/LogicRandom.h"
#include "match/model/Shuffle.h"
#include "platform/Debug.h"

namespace Velmoran::Game::Match {

namespace {

// Fills one group of cells at a time; the counts start from zero in each pass, so nothing is
// carried over between groups.
class GroupFill {
public:
    GroupFill(Board& board, ItemIdGenerator& ids) : board_(board), ids_(ids) {}

    void Fill(const std::vector<int>& cells) {
        // Items come first because a blocker is attached to the item already in the cell.
        CreateItems(cells);
        CreateBlockers(cells);
    }

private:
    // Predefined cells first in order, then the others in a shuffled order.
    template <class IsPredefined, class Create>
    void Visit(const std::vector<int>& cells, IsPredefined isPredefined, Create create) {
        // Deferring these cells means their ids are tested against a snapshot that already holds
        // the group's predefined items.
        std::vector<int> others;
        for (int cell : cells) {
            if (isPredefined(cell)) create(cell, true);
            else others.push_back(cell);
        }
        ShuffleList(board_.LogicRandom(), std::span<int>(others));
        for (int cell : others) create(cell, false);
    }

    void CreateItems(const std::vector<int>& cells) {
        std::vector<int> counts(board_.Kinds().Count(), 0);
        MatchFinder& finder = board_.Finder();
        finder.TakeAllSnapshot();
        const Field& field = board_.GetField();
        Visit(cells, [&](int cell) { return ids_.HasStartupItem(field.Cell(cell).Pos); },
              [&](int cell, bool predefined) {
                  const auto pos = field.Cell(cell).Pos;
                  // Where the cell cannot match, the test below is false for every id and excludes
                  // nothing.
                  const bool canMatch = board_.CanMatchAtCell(cell);
                  const auto completesMatch = [&](IdIndex id) {
                      return canMatch && finder.IsPossibleMatchOnSnapshot(pos, id);
                  };
                  // A predefined cell gets an empty exclusion, so its item may stand in a ready
                  // match.
                  CreateItem(cell, counts, predefined ? IdExclusion{} : IdExclusion{completesMatch});
                  finder.RefreshSnapshotAt(pos);
              });
    }

    void CreateItem(int cell, std::vector<int>& counts, IdExclusion exclude) {
        WayCell& way = board_.GetField().Cell(cell);
        // An occupied cell keeps its item, and no id is requested for it or for a cell whose
        // blockers leave no room.
        if (board_.ItemInCell(cell) != nullptr || !board_.Blockers().CanContainItemAtPos(way.Pos)) return;
        const IdIndex id = ids_.StartupItemId(way.Pos, counts, exclude);
        // A blank id leaves the cell empty.
        if (board_.Kinds().IsBlank(id)) return;
        way.CurrentItem = board_.CreateItem(id);
    }

    void CreateBlockers(const std::vector<int>& cells) {
        std::vector<int> counts(board_.Kinds().Count(), 0);
        const Field& field = board_.GetField();
        Visit(cells, [&](int cell) { return ids_.HasStartupAnomaly(field.Cell(cell).Pos); },
              [&](int cell, bool) {
                  IdIndex blocker = NoId;
                  // The order matters: an id is requested only for a cell that can take a blocker,
                  // and `blocker` is used only after the request succeeded.
                  if (!board_.CanAttachItemAnomaly(cell) ||
                      !ids_.TryGetStartupAnomalyId(field.Cell(cell).Pos, counts, blocker))
                      return;
                  board_.ItemInCell(cell)->AttachItemBlocker(board_.MakeItemBlocker(blocker),
                                                             board_.Kinds().Name(blocker));
              });
    }

    Board& board_;
    ItemIdGenerator& ids_;
};

// Narrower than the shuffle's candidates: an item with a blocker or a powerup is not free, so the
// refill never destroys it.
bool IsFree(const Board& board, int cell) {
    const FieldItem* item = board.ItemInCell(cell);
    return item != nullptr && !item->Blocker && !item->HasPowerup() && board.IsUnlimitedItemAndAnomaly(*item) &&
           board.CanFallFrom(cell);
}

void FillAfresh(Board& board, ItemIdGenerator& ids, std::vector<int>& cells) {
    Field& field = board.GetField();
    // The old items must be gone before the counts and the snapshot are taken, or the new ids
    // would be chosen against items about to vanish.
    for (int cell : cells) board.Items().Destroy(field.Cell(cell).TakeItem());
    ShuffleList(board.LogicRandom(), std::span<int>(cells));
    std::vector<int> counts;
    board.CalcCurrentItemsAndAnomaliesCount(counts);
    MatchFinder& finder = board.Finder();
    finder.TakeAllSnapshot();
    for (int cell : cells) {
        WayCell& way = field.Cell(cell);
        const bool canMatch = board.CanMatchAtCell(cell);
        const auto completesMatch = [&](IdIndex id) { return canMatch && finder.IsPossibleMatchOnSnapshot(way.Pos, id); };
        const IdIndex id = ids.ChosenItemId(way.Pos, counts, completesMatch);
        // No refresh is needed here, since the snapshot was taken with this cell already emptied.
        if (board.Kinds().IsBlank(id)) continue;
        way.CurrentItem = board.CreateItem(id);
        // From and To are the same cell, as an Appear step requires.
        if (FieldItem* item = board.Item(way.CurrentItem)) item->Path.Steps.push_back({PathStepKind::Appear, way.Pos, way.Pos});
        finder.RefreshSnapshotAt(way.Pos);
    }
}

}  // namespace

// Returns whether a move exists afterwards. On false the items of the last attempt stay on the
// board.
bool RefillFreeCellsAfresh(Board& board, ItemIdGenerator& ids) {
    std::vector<int> free;
    // Gathered once, before the first attempt: a cell that an attempt leaves blank would no longer
    // count as free, yet the next attempt must fill it too.
    board.FindCurrentCells([&](int cell) { return IsFree(board, cell); }, free);
    for (int attempt = 0; attempt < Shuffle::MaxAttempts; ++attempt) {
        // A copy, because FillAfresh shuffles the list it is given.
        std::vector<int> cells = free;
        FillAfresh(board, ids, cells);
        if (board.Finder().HasPossibleMatches()) {
            Engine::Debug::LogWarning("No moves available: the free items were made afresh");
            return true;
        }
    }
    Engine::Debug::LogWarning("No moves available: the free items made afresh still have none");
    return false;
}

void InstantStartupFill(Board& board, ItemIdGenerator& ids) {
    const Field& field = board.GetField();
    GroupFill fill(board, ids);
    if (field.SublevelCount() > 1) {
        // Each sublevel is a group of its own, filled in index order, so later sublevels are
        // tested against the items of earlier ones. A cell inside two rectangles would keep the
        // item from its first visit.
        for (int sublevel = 0; sublevel < field.SublevelCount(); ++sublevel) {
            std::vector<int> cells;
            for (int cell = 0; cell < field.CellCount(); ++cell)
                if (field.SublevelRect(sublevel).Contains(field.Cell(cell).Pos)) cells.push_back(cell);
            fill.Fill(cells);
        }
        return;
    }
    // With a single sublevel all cells form one group, without a test against its rectangle.
    std::vector<int> cells;
    for (int cell = 0; cell < field.CellCount(); ++cell) cells.push_back(cell);
    fill.Fill(cells);
}

}  // namespace Velmoran::Game::Match
