#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "match/model/IdIndex.h"
#include "match/model/ItemHandle.h"
#include "match/model/ItemPath.h"
#include "match/model/PathStepKind.h"
#include "match/model/WayCell.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

class Board;
struct FieldItem;
class ItemIdGenerator;

// What a refill needs from the level beyond the board.
struct RefillInputs {
    // The current sublevel's goals are complete and another sublevel
    // follows: hand out no limited item or item-blocker id.
    bool DisallowLimited = false;
    int MovesUsed = 0;          // moves of this attempt so far
    float GoalsProgress = 0.0f; // overall goal progress, 0 to 1
};

// The refill of one board: lets items fall along each cell's gravity and
// through portals, delivers items at exits, spawns new items and slides
// items diagonally past obstacles until nothing moves, recording every step
// on the moved items' paths. It keeps its working sets for the next refill,
// so a refill allocates nothing once they have grown.
class Gravity {
public:
    explicit Gravity(Board& board);

    void SpawnAndApplyGravity(ItemIdGenerator& ids, const RefillInputs& inputs);

    // Landing prediction for the spawn choice.
    State::Common::PositionInfo FindFallFinalPos(State::Common::PositionInfo pos);
    // The cell an item let go in `cell` comes to rest in; -1 for no cell.
    int FindFallFinalCell(int cell);
    // -1 when the next cell of the prediction is none.
    int TryGetFallCell(State::Common::PositionInfo pos) const;
    // Straight steps from `pos` to a current exit; none when the path leaves
    // the board or runs in a circle.
    std::optional<int> CalcDirectDistToDestination(State::Common::PositionInfo pos);

    // Items that left the board through an exit since the last call; the
    // caller plays their last flight and credits them.
    const std::vector<ItemHandle>& DeliveredItems() const { return delivered_; }
    void ClearDeliveredItems() { delivered_.clear(); }
    // The start-delay staircase: 0 outside a refill.
    float StartFlyDelay() const { return startFlyDelay_; }
    // The id of the cell's item, NoId for none; during a refill from the
    // refill's own table of the cells.
    IdIndex ItemIdIn(int cell) const {
        return refilling_ ? cellIds_[static_cast<std::size_t>(cell)] : BoardItemId(cell);
    }

private:
    static constexpr uint8_t kFallFromOpen = 1;
    static constexpr uint8_t kFallToOpen = 2;
    static constexpr uint8_t kCurrent = 4;
    static constexpr uint8_t kPortal = 8;
    static constexpr uint8_t kSpawnFed = 16;
    // Where a cell sends its item, fixed with the field: the cells its next
    // position and the two slides past it lead to (-1 for none), and its
    // portal and spawn flags.
    struct CellWays {
        int next = -1;
        int slideOrtho = -1;
        int slideBack = -1;
        uint8_t flags = 0;
    };
    // A fall or slide the cells' blockers and the current sublevel allow for
    // the whole refill; whether it happens is left to the cells' items.
    struct FallWay {
        int from;
        int to;
    };
    struct SlideWays {
        int from;
        int ortho;  // -1 when that side is closed
        int back;
    };

    bool TryApplyDirectGravity();
    bool TryHandleDelivery();
    bool TrySpawnItems(ItemIdGenerator& ids, bool disallowLimited);
    bool TryApplyDiagonalGravity();
    bool TrySlideTo(int from, int target);

    int CacheCells();
    void CacheWays();
    void CacheCantDiagFall();
    // Marks `cell` and every cell a straight fall from it reaches.
    void MarkStraightFalls(std::vector<uint8_t>& marks, int cell) const;
    void Count(const FieldItem& item);
    void Uncount(const FieldItem& item);
    // Adds (cell, item) to the cycle guard; false when it was there.
    bool Guard(int cell, ItemHandle item);
    void GrowGuard(std::size_t slots);
    // The board's fall predicates over the refill's own copy of the cells:
    // the cell blockers stay as they are while a refill runs, and the refill
    // alone moves items meanwhile.
    // Every item has an id, so a cell of the refill's copy holds one while
    // it has an id.
    bool Occupied(int cell) const { return cellIds_[static_cast<std::size_t>(cell)] != NoId; }
    // Into a current cell.
    bool CanFallInto(int cell) const {
        return !Occupied(cell) && (Flags(cell) & (kFallToOpen | kCurrent)) == (kFallToOpen | kCurrent);
    }
    bool CanFallTo(int cell) const { return !Occupied(cell) && (Flags(cell) & kFallToOpen) != 0; }
    uint8_t Flags(int cell) const { return flags_[static_cast<std::size_t>(cell)]; }
    // The refill's own copy of a cell taking or losing its item.
    void Fill(int cell, IdIndex id) { cellIds_[static_cast<std::size_t>(cell)] = id; }
    void Vacate(int cell) { cellIds_[static_cast<std::size_t>(cell)] = NoId; }
    IdIndex BoardItemId(int cell) const;
    ItemHandle SpawnItem(SpawnCell& spawn, IdIndex id);
    void MoveItem(int from, int to, PathStepKind kind);
    void RecordStep(ItemHandle item, PathStepKind kind, State::Common::PositionInfo from,
                    State::Common::PositionInfo to);
    void RecordStep(ItemPath& path, const PathStep& step) const;
    void AddStartFlyDelay();
    // The landing prediction's next cell from `cell`, -1 for none, with
    // `open` telling whether items leave a cell and `land` whether an item
    // falling on lands in one.
    template <class Open, class Land>
    int FallCell(int cell, Open open, Land land) const;
    // The prediction's next cell during a refill, over its own copy of the
    // cells, and outside one, over the board.
    int RefillFallCell(int cell) const;
    int BoardFallCell(int cell) const;
    // Follows `nextCell` from `cell` to the last cell before none or a cell
    // met already.
    template <class NextCell>
    int WalkFalls(int cell, NextCell nextCell);
    bool Visit(int cell);  // marks a cell for a prediction walk; false when marked already
    bool CanDiagFallTo(int cell) const { return diagFilled_[static_cast<std::size_t>(cell)] != 0; }

    Board& board_;
    std::vector<CellWays> ways_;
    // Per cell: the fixed flags and the blockers' and sublevel's ones as the
    // last refill found them, and during a refill the id of its item as the
    // refill keeps it.
    std::vector<uint8_t> flags_;
    std::vector<IdIndex> cellIds_;
    bool refilling_ = false;
    // What the cells' blockers and the current sublevel allow, kept while
    // the flags stay as they were: the falls and slides in fall order, the
    // cells a straight fall from a spawn-fed cell fills and those it does not.
    bool waysCached_ = false;
    std::vector<FallWay> fallWays_;
    std::vector<SlideWays> slideWays_;
    std::vector<uint8_t> spawnFilled_;
    std::vector<int> notSpawnFilled_;
    // Whether some item could come back to a cell it left in a refill (the
    // cells' ways run in a circle somewhere); where none can, the cycle
    // guard is not kept.
    bool guarded_ = false;
    // The cycle guard: per item slot, the refill it was last guarded in and
    // a bit per cell it has been in since.
    std::vector<uint32_t> guardStamp_;
    std::vector<uint64_t> guardBits_;  // item slot x guardWords_
    std::size_t guardWords_ = 0;
    uint32_t refillStamp_ = 0;
    std::vector<SpawnCell*> spawnOrder_;
    std::vector<int> itemsCountById_;
    int deliveryItems_ = 0;  // items on the current cells that leave through exits
    std::vector<IdIndex> countedInPass_;    // ids handed out in a spawn pass
    std::vector<int> spawnedInPass_;         // the cells a spawn pass filled
    // Per cell: filled by a straight fall from an occupied or spawn-fed cell
    // as the last spawn pass began; none before the first.
    std::vector<uint8_t> diagFilled_;
    bool diagCached_ = false;  // the marks were taken in the last spawn pass
    std::vector<uint32_t> visited_;  // per cell -> walk stamp
    uint32_t walkStamp_ = 0;
    std::vector<ItemHandle> delivered_;
    bool doNotAddDelayOnNextFallStep_ = false;
    float startFlyDelay_ = 0.0f;
};

}  // namespace Velmoran::Game::Match
