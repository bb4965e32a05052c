#include "match/model/Gravity.h"

#include <algorithm>
#include <stdexcept>

#include "match/model/Board.h"
#include "match/model/ItemIdGenerator.h"
#include "match/model/LogicRandom.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

namespace {
// Stamps restart from 1 after wrapping; the array is cleared then.
uint32_t NextStamp(uint32_t& stamp, std::vector<uint32_t>& marks) {
    if (++stamp == 0) {
        std::fill(marks.begin(), marks.end(), 0);
        stamp = 1;
    }
    return stamp;
}
}  // namespace

Gravity::Gravity(Board& board) : board_(board) {
    const auto cells = static_cast<std::size_t>(board.GetField().CellCount());
    cantDiagFallTo_.assign(cells, 0);
    visited_.assign(cells, 0);
    spawnOrder_.reserve(board.GetField().AllSpawnPositions().size());
    delivered_.reserve(16);
    countedInPass_.reserve(spawnOrder_.capacity() * 2);
    spawnedInPass_.reserve(spawnOrder_.capacity());
    cells_.resize(cells);
    // The cells' ways are fixed with the field.
    const Field& field = board.GetField();
    for (int cell = 0; cell < field.CellCount(); ++cell) {
        const WayCell& way = field.Cell(cell);
        RefillCell& cached = cells_[static_cast<std::size_t>(cell)];
        cached.next = field.CellIndexAt(way.NextPos);
        cached.slideOrtho = field.CellIndexAt(way.NextPos + way.GravityOrtho);
        cached.slideBack = field.CellIndexAt(way.NextPos - way.GravityOrtho);
    }
    guardWords_ = (cells + 63) / 64;
    GrowGuard(cells * 2 + 16);
}

// Passes of four steps, each pass ending at its first step that changes the
// board, until a pass changes nothing: items fall straight first, then
// leave through exits, then spawn, and only then slide one diagonal step.
void Gravity::SpawnAndApplyGravity(ItemIdGenerator& ids, const RefillInputs& inputs) {
    CacheCells();
    ids.AdjustDifficulty(inputs.MovesUsed, inputs.GoalsProgress, board_.CountNonBlockedPowerups());
    startFlyDelay_ = 0.0f;
    const auto spawns = board_.GetField().CurSpawnPositions();
    spawnOrder_.assign(spawns.begin(), spawns.end());
    ShuffleList(board_.LogicRandom(), std::span<PositionInfo>(spawnOrder_));
    board_.CalcCurrentItemsAndAnomaliesCount(itemsCountById_);
    while (TryApplyDirectGravity() || TryHandleDelivery() || TrySpawnItems(ids, inputs.DisallowLimited) ||
           TryApplyDiagonalGravity()) {
    }
    // The landing predictions after the refill see the board it left.
    if (!diagCached_) CacheCantDiagFall();
    startFlyDelay_ = 0.0f;
}

void Gravity::CacheCells() {
    NextStamp(refillStamp_, guardStamp_);
    const Field& field = board_.GetField();
    const IBlockerStorage& blockers = board_.Blockers();
    for (int cell = 0; cell < field.CellCount(); ++cell) {
        const WayCell& way = field.Cell(cell);
        RefillCell& cached = cells_[static_cast<std::size_t>(cell)];
        cached.flags = static_cast<uint8_t>((board_.ItemInCell(cell) != nullptr ? kOccupied : 0) |
                                            (blockers.CanFallFromPos(way.Pos) ? kFallFromOpen : 0) |
                                            (blockers.CanFallToPos(way.Pos) ? kFallToOpen : 0) |
                                            (field.IsCurrentCell(cell) ? kCurrent : 0) |
                                            (way.HasPortal ? kPortal : 0));
        if (cached.flags & kOccupied) Guard(cell, way.CurrentItem);
    }
}

void Gravity::SetOccupied(int cell, bool occupied) {
    uint8_t& flags = cells_[static_cast<std::size_t>(cell)].flags;
    flags = static_cast<uint8_t>(occupied ? flags | kOccupied : flags & ~kOccupied);
}

void Gravity::GrowGuard(std::size_t slots) {
    guardStamp_.resize(slots, 0);
    guardBits_.resize(slots * guardWords_, 0);
}

// A slot last guarded in an earlier refill has its bits cleared first.
bool Gravity::Guard(int cell, ItemHandle item) {
    if (item.Index >= guardStamp_.size()) GrowGuard(std::max<std::size_t>(guardStamp_.size() * 2, item.Index + 1));
    uint64_t* bits = guardBits_.data() + static_cast<std::size_t>(item.Index) * guardWords_;
    if (guardStamp_[item.Index] != refillStamp_) {
        guardStamp_[item.Index] = refillStamp_;
        std::fill(bits, bits + guardWords_, 0);
    }
    uint64_t& word = bits[static_cast<std::size_t>(cell) / 64];
    const uint64_t bit = uint64_t{1} << (static_cast<std::size_t>(cell) % 64);
    if (word & bit) return false;
    word |= bit;
    return true;
}

void Gravity::RecordStep(ItemHandle handle, PathStepKind kind, PositionInfo from, PositionInfo to) {
    FieldItem* item = board_.Item(handle);
    if (item == nullptr) return;
    if (item->Path.Steps.empty()) item->Path.StartDelay = startFlyDelay_;
    item->Path.Steps.push_back({kind, from, to});
}

void Gravity::MoveItem(int from, int to, PathStepKind kind) {
    Field& field = board_.GetField();
    const ItemHandle item = field.Cell(from).TakeItem();
    field.Cell(to).CurrentItem = item;
    SetOccupied(from, false);
    SetOccupied(to, true);
    RecordStep(item, kind, field.Cell(from).Pos, field.Cell(to).Pos);
}

void Gravity::AddStartFlyDelay() {
    const Timings& timings = board_.GetTimings();
    startFlyDelay_ = std::min(startFlyDelay_ + timings.StartFlyDelayStep, timings.StartFlyMaxDelay);
}

bool Gravity::TryApplyDirectGravity() {
    bool moved = false;
    for (int cell : board_.GetField().CurFallOrder()) {
        const RefillCell& from = cells_[static_cast<std::size_t>(cell)];
        if (CanFall(from) && CanFallInto(from.next)) moved = TryFall(cell, from) || moved;
    }
    if (moved && !doNotAddDelayOnNextFallStep_) AddStartFlyDelay();
    return moved;
}

// The refill keeps to the current sublevel's cells: an item never falls into
// a cell that the current sublevel does not show.
bool Gravity::TryFall(int cell, const RefillCell& from) {
    if (!Guard(from.next, board_.GetField().Cell(cell).CurrentItem)) return false;
    MoveItem(cell, from.next, (from.flags & kPortal) ? PathStepKind::Portal : PathStepKind::Fall);
    return true;
}

bool Gravity::TryHandleDelivery() {
    Field& field = board_.GetField();
    bool delivered = false;
    for (int cell : field.CurDestinationCells()) {
        WayCell& exit = field.Cell(cell);
        const FieldItem* item = board_.ItemInCell(cell);
        if (item == nullptr || !item->Blocker || !item->Blocker->IsDeliveryTarget() || !(Flags(cell) & kFallFromOpen))
            continue;
        Uncount(*item);
        const ItemHandle handle = exit.TakeItem();
        SetOccupied(cell, false);
        RecordStep(handle, PathStepKind::Delivery, exit.Pos, exit.Pos + exit.GravityNormal);
        delivered_.push_back(handle);
        delivered = true;
    }
    doNotAddDelayOnNextFallStep_ = delivered;
    return delivered;
}

ItemHandle Gravity::SpawnItem(SpawnCell& spawn, IdIndex id) {
    WayCell& target = board_.GetField().Cell(spawn.Target);
    if (board_.ItemInCell(spawn.Target) != nullptr)
        throw std::logic_error("Can spawn into non-empty cell WayCell " + target.Pos.ToString() + " " +
                               board_.Kinds().Name(board_.ItemInCell(spawn.Target)->Id));
    const ItemHandle handle = board_.CreateItem(id);
    FieldItem* item = board_.Item(handle);
    if (item == nullptr) return {};
    item->Path.DelayPoints = spawn.SpawnedAtMoveCount;
    RecordStep(handle, PathStepKind::Spawn, spawn.Anchor, target.Pos);
    target.CurrentItem = handle;
    SetOccupied(spawn.Target, true);
    ++spawn.SpawnedAtMoveCount;
    return handle;
}

// The counts of the items on the board are taken once per refill and kept
// as the board changes: items falling and sliding keep them, an exit takes
// its item off, and at the end of a spawn pass they are set to what the
// board holds, as the ids handed out during the pass (blank ones, say) need
// not all have come onto it.
bool Gravity::TrySpawnItems(ItemIdGenerator& ids, bool disallowLimited) {
    Field& field = board_.GetField();
    diagCached_ = false;
    countedInPass_.clear();
    spawnedInPass_.clear();
    for (const PositionInfo& pos : spawnOrder_) {
        SpawnCell* spawn = field.SpawnAt(pos);
        if (spawn == nullptr || !CanFallTo(spawn->Target)) continue;
        // The predictions of this pass see the board as the pass began.
        if (!diagCached_) CacheCantDiagFall();
        const IdIndex id = ids.SpawnItemId(pos, itemsCountById_, disallowLimited);
        if (id != NoId) countedInPass_.push_back(id);
        if (board_.Kinds().IsBlank(id)) continue;
        const ItemHandle item = SpawnItem(*spawn, id);
        if (item.IsNone()) continue;
        Guard(spawn->Target, item);
        spawnedInPass_.push_back(spawn->Target);
        IdIndex blocker = NoId;
        if (board_.CanAttachItemAnomaly(spawn->Target) &&
            ids.TryGetSpawnAnomalyId(itemsCountById_, disallowLimited, blocker)) {
            countedInPass_.push_back(blocker);
            board_.Item(item)->AttachItemBlocker(board_.MakeItemBlocker(blocker), board_.Kinds().Name(blocker));
        }
    }
    for (IdIndex id : countedInPass_) --itemsCountById_[static_cast<std::size_t>(id)];
    for (int cell : spawnedInPass_)
        if (Flags(cell) & kCurrent) Count(*board_.ItemInCell(cell));
    return !spawnedInPass_.empty();
}

void Gravity::Count(const FieldItem& item) {
    ++itemsCountById_[static_cast<std::size_t>(item.Id)];
    if (item.Blocker) ++itemsCountById_[static_cast<std::size_t>(item.Blocker->Id)];
}

void Gravity::Uncount(const FieldItem& item) {
    --itemsCountById_[static_cast<std::size_t>(item.Id)];
    if (item.Blocker) --itemsCountById_[static_cast<std::size_t>(item.Blocker->Id)];
}

bool Gravity::TryApplyDiagonalGravity() {
    for (int cell : board_.GetField().CurFallOrder()) {
        if (!TryApplyDiagonalGravity(cell)) continue;
        doNotAddDelayOnNextFallStep_ = true;
        return true;
    }
    doNotAddDelayOnNextFallStep_ = false;
    return false;
}

// First towards GravityOrtho (a quarter turn counter-clockwise from gravity),
// then the other side.
bool Gravity::TryApplyDiagonalGravity(int cell) {
    if ((Flags(cell) & kPortal) || !CanFallFrom(cell)) return false;
    const RefillCell& from = cells_[static_cast<std::size_t>(cell)];
    return TrySlideTo(cell, from.slideOrtho) || TrySlideTo(cell, from.slideBack);
}

bool Gravity::TrySlideTo(int from, int target) {
    if (target < 0 || !CanFallInto(target)) return false;
    if (!Guard(target, board_.GetField().Cell(from).CurrentItem)) return false;
    MoveItem(from, target, PathStepKind::Slide);
    return true;
}

// Every occupied or spawn-fed cell and every cell a straight fall from one of
// them reaches: a diagonal landing is predicted only into cells that stay
// filled that way.
void Gravity::CacheCantDiagFall() {
    diagCached_ = true;
    NextStamp(diagStamp_, cantDiagFallTo_);
    Field& field = board_.GetField();
    for (int cell = 0; cell < field.CellCount(); ++cell) {
        if (!(Flags(cell) & kOccupied) && field.SpawnAt(field.Cell(cell).Pos) == nullptr) continue;
        if (CanDiagFallTo(cell)) continue;
        cantDiagFallTo_[static_cast<std::size_t>(cell)] = diagStamp_;
        for (int cur = cell; Flags(cur) & kFallFromOpen;) {
            const int next = cells_[static_cast<std::size_t>(cur)].next;
            if (next < 0 || CanDiagFallTo(next)) break;
            cantDiagFallTo_[static_cast<std::size_t>(next)] = diagStamp_;
            cur = next;
        }
    }
}

int Gravity::TryGetFallCell(PositionInfo pos) const {
    const Field& field = board_.GetField();
    const int cell = field.CellIndexAt(pos);
    if (cell < 0 || !board_.Blockers().CanFallFromPos(pos)) return -1;
    const WayCell& way = field.Cell(cell);
    const auto canLand = [&](int target) { return target >= 0 && field.IsCurrentCell(target) && board_.CanFallTo(target); };
    const int next = field.CellIndexAt(way.NextPos);
    if (canLand(next)) return next;
    for (const PositionInfo side : {way.NextPos + way.GravityOrtho, way.NextPos - way.GravityOrtho}) {
        const int diagonal = field.CellIndexAt(side);
        if (diagonal >= 0 && CanDiagFallTo(diagonal) && canLand(diagonal)) return diagonal;
    }
    return -1;
}

bool Gravity::Visit(int cell) {
    uint32_t& mark = visited_[static_cast<std::size_t>(cell)];
    if (mark == walkStamp_) return false;
    mark = walkStamp_;
    return true;
}

PositionInfo Gravity::FindFallFinalPos(PositionInfo pos) {
    NextStamp(walkStamp_, visited_);
    const Field& field = board_.GetField();
    for (;;) {
        const int cell = field.CellIndexAt(pos);
        if (cell < 0 || !Visit(cell)) return pos;
        const int next = TryGetFallCell(pos);
        if (next < 0) return pos;
        pos = field.Cell(next).Pos;
    }
}

std::optional<int> Gravity::CalcDirectDistToDestination(PositionInfo pos) {
    const Field& field = board_.GetField();
    if (field.CurDestinationCells().empty()) return std::nullopt;
    NextStamp(walkStamp_, visited_);
    if (field.IsCurrentDestination(pos)) return 0;
    for (int steps = 1;; ++steps) {
        const int cell = field.CellIndexAt(pos);
        if (cell < 0 || !Visit(cell)) return std::nullopt;
        pos = field.Cell(cell).NextPos;
        if (field.IsCurrentDestination(pos)) return steps;
    }
}

}  // namespace Velmoran::Game::Match
