#include "match/model/Gravity.h"

#include <algorithm>
#include <span>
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

// True when the ways items fall and slide along run in a circle somewhere:
// cells left over once those no way leads into are peeled off, again and again.
bool WaysRunInACircle(std::span<const int> outWays, int waysPerCell) {
    const std::size_t cells = outWays.size() / static_cast<std::size_t>(waysPerCell);
    std::vector<int> incoming(cells, 0);
    for (int to : outWays)
        if (to >= 0) ++incoming[static_cast<std::size_t>(to)];
    std::vector<int> open;
    for (std::size_t cell = 0; cell < cells; ++cell)
        if (incoming[cell] == 0) open.push_back(static_cast<int>(cell));
    std::size_t peeled = 0;
    while (!open.empty()) {
        const auto cell = static_cast<std::size_t>(open.back());
        open.pop_back();
        ++peeled;
        for (int way = 0; way < waysPerCell; ++way) {
            const int to = outWays[cell * static_cast<std::size_t>(waysPerCell) + static_cast<std::size_t>(way)];
            if (to >= 0 && --incoming[static_cast<std::size_t>(to)] == 0) open.push_back(to);
        }
    }
    return peeled < cells;
}
}  // namespace

Gravity::Gravity(Board& board) : board_(board) {
    Field& field = board.GetField();
    const auto cells = static_cast<std::size_t>(field.CellCount());
    diagFilled_.assign(cells, 0);
    visited_.assign(cells, 0);
    flags_.assign(cells, 0);
    cellIds_.assign(cells, NoId);
    fallWays_.reserve(cells);
    slideWays_.reserve(cells);
    spawnFilled_.assign(cells, 0);
    notSpawnFilled_.reserve(cells);
    spawnOrder_.reserve(field.AllSpawnPositions().size());
    delivered_.reserve(16);
    countedInPass_.reserve(spawnOrder_.capacity() * 2);
    spawnedInPass_.reserve(spawnOrder_.capacity());
    // The cells' ways are fixed with the field.
    ways_.resize(cells);
    std::vector<int> outWays;  // per cell: the fall, then the slides a portal cell has not
    for (int cell = 0; cell < field.CellCount(); ++cell) {
        const WayCell& way = field.Cell(cell);
        CellWays& cached = ways_[static_cast<std::size_t>(cell)];
        cached.next = field.CellIndexAt(way.NextPos);
        cached.slideOrtho = field.CellIndexAt(way.NextPos + way.GravityOrtho);
        cached.slideBack = field.CellIndexAt(way.NextPos - way.GravityOrtho);
        cached.flags = static_cast<uint8_t>((way.HasPortal ? kPortal : 0) |
                                            (field.SpawnAt(way.Pos) != nullptr ? kSpawnFed : 0));
        outWays.insert(outWays.end(), {cached.next, way.HasPortal ? -1 : cached.slideOrtho,
                                       way.HasPortal ? -1 : cached.slideBack});
    }
    guarded_ = WaysRunInACircle(outWays, 3);
    if (guarded_) {
        guardWords_ = (cells + 63) / 64;
        GrowGuard(cells * 2 + 16);
    }
}

// Passes of four steps, each pass ending at its first step that changes the
// board, until a pass changes nothing: items fall straight first, then
// leave through exits, then spawn, and only then slide one diagonal step.
void Gravity::SpawnAndApplyGravity(ItemIdGenerator& ids, const RefillInputs& inputs) {
    const int powerups = CacheCells();
    // The landing predictions see the refill's own cells until it ends.
    struct Refilling {
        bool& flag;
        explicit Refilling(bool& f) : flag(f) { flag = true; }
        ~Refilling() { flag = false; }
    } refilling(refilling_);
    ids.AdjustDifficulty(inputs.MovesUsed, inputs.GoalsProgress, powerups);
    startFlyDelay_ = 0.0f;
    Field& field = board_.GetField();
    spawnOrder_.clear();
    for (const PositionInfo& pos : field.CurSpawnPositions()) spawnOrder_.push_back(field.SpawnAt(pos));
    ShuffleList(board_.LogicRandom(), std::span<SpawnCell*>(spawnOrder_));
    while (TryApplyDirectGravity() || TryHandleDelivery() || TrySpawnItems(ids, inputs.DisallowLimited) ||
           TryApplyDiagonalGravity()) {
    }
    // The landing predictions after the refill see the board it left.
    if (!diagCached_) CacheCantDiagFall();
    startFlyDelay_ = 0.0f;
}

inline void Gravity::Count(const FieldItem& item) {
    ++itemsCountById_[static_cast<std::size_t>(item.Id)];
    if (!item.Blocker) return;
    ++itemsCountById_[static_cast<std::size_t>(item.Blocker->Id)];
    if (item.Blocker->IsDeliveryTarget()) ++deliveryItems_;
}

// The cells' flags and the counts of the current cells' items and item
// blockers by id, as the refill starts, and the ways anew where the cells'
// blockers or the sublevel changed; gives the current cells' non-blocked
// powerups.
int Gravity::CacheCells() {
    if (guarded_) NextStamp(refillStamp_, guardStamp_);
    const Field& field = board_.GetField();
    const IBlockerStorage& blockers = board_.Blockers();
    itemsCountById_.assign(board_.Kinds().Count(), 0);
    deliveryItems_ = 0;
    int powerups = 0;
    bool waysChanged = !waysCached_;
    for (int cell = 0; cell < field.CellCount(); ++cell) {
        const WayCell& way = field.Cell(cell);
        const FieldItem* item = board_.ItemInCell(cell);
        const bool current = field.IsCurrentCell(cell);
        const auto wayFlags =
            static_cast<uint8_t>(ways_[static_cast<std::size_t>(cell)].flags |
                                 (blockers.CanFallFromPos(way.Pos) ? kFallFromOpen : 0) |
                                 (blockers.CanFallToPos(way.Pos) ? kFallToOpen : 0) | (current ? kCurrent : 0));
        uint8_t& lastFlags = flags_[static_cast<std::size_t>(cell)];
        waysChanged = waysChanged || lastFlags != wayFlags;
        lastFlags = wayFlags;
        cellIds_[static_cast<std::size_t>(cell)] = item != nullptr ? item->Id : NoId;
        if (item == nullptr) continue;
        if (guarded_) Guard(cell, way.CurrentItem);
        if (!current) continue;
        Count(*item);
        if (item->HasPowerup() && board_.ContainsNonBlockedPowerup(cell)) ++powerups;
    }
    if (waysChanged) CacheWays();
    return powerups;
}

// The falls and slides the cells allow while the refill runs, in fall order:
// out of a cell whose blockers let items leave, into a current cell whose
// blockers let them in; no slide out of a portal.
void Gravity::CacheWays() {
    waysCached_ = true;
    fallWays_.clear();
    slideWays_.clear();
    const auto open = [this](int to) { return to >= 0 && (Flags(to) & (kFallToOpen | kCurrent)) == (kFallToOpen | kCurrent); };
    for (int cell : board_.GetField().CurFallOrder()) {
        const uint8_t flags = Flags(cell);
        if (!(flags & kFallFromOpen)) continue;
        const CellWays& way = ways_[static_cast<std::size_t>(cell)];
        if (open(way.next)) fallWays_.push_back({cell, way.next});
        if (flags & kPortal) continue;
        const int ortho = open(way.slideOrtho) ? way.slideOrtho : -1;
        const int back = open(way.slideBack) ? way.slideBack : -1;
        if (ortho >= 0 || back >= 0) slideWays_.push_back({cell, ortho, back});
    }
    std::fill(spawnFilled_.begin(), spawnFilled_.end(), 0);
    for (int cell = 0; cell < static_cast<int>(flags_.size()); ++cell)
        if ((Flags(cell) & kSpawnFed) && !spawnFilled_[static_cast<std::size_t>(cell)]) MarkStraightFalls(spawnFilled_, cell);
    notSpawnFilled_.clear();
    for (int cell = 0; cell < static_cast<int>(flags_.size()); ++cell)
        if (!spawnFilled_[static_cast<std::size_t>(cell)]) notSpawnFilled_.push_back(cell);
}

IdIndex Gravity::BoardItemId(int cell) const {
    const FieldItem* item = board_.ItemInCell(cell);
    return item == nullptr ? NoId : item->Id;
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
    if (FieldItem* item = board_.Item(handle)) RecordStep(item->Path, {kind, from, to});
}

inline void Gravity::RecordStep(ItemPath& path, const PathStep& step) const {
    if (path.Steps.empty()) path.StartDelay = startFlyDelay_;
    path.Steps.push_back(step);
}

// Flattened: the step's push onto the path, made on every step of every
// fall, is not worth a call.
[[gnu::flatten]] void Gravity::MoveItem(int from, int to, PathStepKind kind) {
    Field& field = board_.GetField();
    WayCell& source = field.Cell(from);
    WayCell& target = field.Cell(to);
    target.CurrentItem = source.TakeItem();
    Fill(to, cellIds_[static_cast<std::size_t>(from)]);
    Vacate(from);
    if (FieldItem* item = board_.Item(target.CurrentItem)) RecordStep(item->Path, {kind, source.Pos, target.Pos});
}

void Gravity::AddStartFlyDelay() {
    const Timings& timings = board_.GetTimings();
    startFlyDelay_ = std::min(startFlyDelay_ + timings.StartFlyDelayStep, timings.StartFlyMaxDelay);
}

// The refill keeps to the current sublevel's cells: an item never falls into
// a cell that the current sublevel does not show.
bool Gravity::TryApplyDirectGravity() {
    bool moved = false;
    for (const FallWay& way : fallWays_) {
        if (!Occupied(way.from) || Occupied(way.to)) continue;
        if (guarded_ && !Guard(way.to, board_.GetField().Cell(way.from).CurrentItem)) continue;
        MoveItem(way.from, way.to, (Flags(way.from) & kPortal) ? PathStepKind::Portal : PathStepKind::Fall);
        moved = true;
    }
    if (moved && !doNotAddDelayOnNextFallStep_) AddStartFlyDelay();
    return moved;
}

bool Gravity::TryHandleDelivery() {
    doNotAddDelayOnNextFallStep_ = false;
    if (deliveryItems_ == 0) return false;
    Field& field = board_.GetField();
    bool delivered = false;
    for (int cell : field.CurDestinationCells()) {
        WayCell& exit = field.Cell(cell);
        const FieldItem* item = board_.ItemInCell(cell);
        if (item == nullptr || !item->Blocker || !item->Blocker->IsDeliveryTarget() || !(Flags(cell) & kFallFromOpen))
            continue;
        Uncount(*item);
        const ItemHandle handle = exit.TakeItem();
        Vacate(cell);
        RecordStep(handle, PathStepKind::Delivery, exit.Pos, exit.Pos + exit.GravityNormal);
        delivered_.push_back(handle);
        delivered = true;
    }
    doNotAddDelayOnNextFallStep_ = delivered;
    return delivered;
}

ItemHandle Gravity::SpawnItem(SpawnCell& spawn, IdIndex id) {
    WayCell& target = board_.GetField().Cell(spawn.Target);
    if (Occupied(spawn.Target))
        throw std::logic_error("Can spawn into non-empty cell WayCell " + target.Pos.ToString() + " " +
                               board_.Kinds().Name(cellIds_[static_cast<std::size_t>(spawn.Target)]));
    const ItemHandle handle = board_.CreateItem(id);
    FieldItem* item = board_.Item(handle);
    if (item == nullptr) return {};
    item->Path.DelayPoints = spawn.SpawnedAtMoveCount;
    RecordStep(item->Path, {PathStepKind::Spawn, spawn.Anchor, target.Pos});
    target.CurrentItem = handle;
    Fill(spawn.Target, id);
    ++spawn.SpawnedAtMoveCount;
    return handle;
}

// The counts of the items on the board are taken once per refill and kept
// as the board changes: items falling and sliding keep them, an exit takes
// its item off, and at the end of a spawn pass they are set to what the
// board holds, as the ids handed out during the pass (blank ones, say) need
// not all have come onto it.
bool Gravity::TrySpawnItems(ItemIdGenerator& ids, bool disallowLimited) {
    const Field& field = board_.GetField();
    diagCached_ = false;
    countedInPass_.clear();
    spawnedInPass_.clear();
    for (SpawnCell* spawn : spawnOrder_) {
        if (spawn == nullptr || !CanFallTo(spawn->Target)) continue;
        // The predictions of this pass see the board as the pass began.
        if (!diagCached_) CacheCantDiagFall();
        const IdIndex id = ids.SpawnItemId(field.Cell(spawn->Target).Pos, itemsCountById_, disallowLimited);
        if (id != NoId) countedInPass_.push_back(id);
        if (board_.Kinds().IsBlank(id)) continue;
        const ItemHandle item = SpawnItem(*spawn, id);
        if (item.IsNone()) continue;
        if (guarded_) Guard(spawn->Target, item);
        spawnedInPass_.push_back(spawn->Target);
        IdIndex blocker = NoId;
        if (!board_.Spawns().BlockerIds().empty() && board_.CanAttachItemAnomaly(spawn->Target) &&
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

void Gravity::Uncount(const FieldItem& item) {
    --itemsCountById_[static_cast<std::size_t>(item.Id)];
    if (!item.Blocker) return;
    --itemsCountById_[static_cast<std::size_t>(item.Blocker->Id)];
    if (item.Blocker->IsDeliveryTarget()) --deliveryItems_;
}

// First towards GravityOrtho (a quarter turn counter-clockwise from gravity),
// then the other side; the first slide of a pass ends it.
bool Gravity::TryApplyDiagonalGravity() {
    const auto open = [this](int target) { return target >= 0 && !Occupied(target); };
    for (const SlideWays& way : slideWays_) {
        if (!Occupied(way.from) || (!open(way.ortho) && !open(way.back))) continue;
        if (!TrySlideTo(way.from, way.ortho) && !TrySlideTo(way.from, way.back)) continue;
        doNotAddDelayOnNextFallStep_ = true;
        return true;
    }
    doNotAddDelayOnNextFallStep_ = false;
    return false;
}

bool Gravity::TrySlideTo(int from, int target) {
    if (target < 0 || Occupied(target)) return false;
    if (guarded_ && !Guard(target, board_.GetField().Cell(from).CurrentItem)) return false;
    MoveItem(from, target, PathStepKind::Slide);
    return true;
}

// Every occupied or spawn-fed cell and every cell a straight fall from one of
// them reaches: a diagonal landing is predicted only into cells that stay
// filled that way.
void Gravity::CacheCantDiagFall() {
    diagCached_ = true;
    diagFilled_ = spawnFilled_;
    for (int cell : notSpawnFilled_)
        if (Occupied(cell) && !diagFilled_[static_cast<std::size_t>(cell)]) MarkStraightFalls(diagFilled_, cell);
}

// A marked cell's own reach is marked already, so a walk stops there.
void Gravity::MarkStraightFalls(std::vector<uint8_t>& marks, int cell) const {
    marks[static_cast<std::size_t>(cell)] = 1;
    for (int cur = cell; Flags(cur) & kFallFromOpen;) {
        const int next = ways_[static_cast<std::size_t>(cur)].next;
        if (next < 0 || marks[static_cast<std::size_t>(next)]) break;
        marks[static_cast<std::size_t>(next)] = 1;
        cur = next;
    }
}

template <class Open, class Land>
int Gravity::FallCell(int cell, Open open, Land land) const {
    if (!open(cell)) return -1;
    const CellWays& way = ways_[static_cast<std::size_t>(cell)];
    if (way.next >= 0 && land(way.next)) return way.next;
    if (way.slideOrtho >= 0 && CanDiagFallTo(way.slideOrtho) && land(way.slideOrtho)) return way.slideOrtho;
    if (way.slideBack >= 0 && CanDiagFallTo(way.slideBack) && land(way.slideBack)) return way.slideBack;
    return -1;
}

// Out of a cell whose blockers let items leave, into an empty current cell
// whose blockers let them in.
int Gravity::RefillFallCell(int cell) const {
    return FallCell(
        cell, [this](int from) { return (Flags(from) & kFallFromOpen) != 0; },
        [this](int to) { return CanFallInto(to); });
}

int Gravity::BoardFallCell(int cell) const {
    const Field& field = board_.GetField();
    return FallCell(
        cell, [&](int from) { return board_.Blockers().CanFallFromPos(field.Cell(from).Pos); },
        [&](int to) { return field.IsCurrentCell(to) && board_.CanFallTo(to); });
}

int Gravity::TryGetFallCell(PositionInfo pos) const {
    const int cell = board_.GetField().CellIndexAt(pos);
    if (cell < 0) return -1;
    return refilling_ ? RefillFallCell(cell) : BoardFallCell(cell);
}

bool Gravity::Visit(int cell) {
    uint32_t& mark = visited_[static_cast<std::size_t>(cell)];
    if (mark == walkStamp_) return false;
    mark = walkStamp_;
    return true;
}

PositionInfo Gravity::FindFallFinalPos(PositionInfo pos) {
    const int cell = FindFallFinalCell(board_.GetField().CellIndexAt(pos));
    return cell < 0 ? pos : board_.GetField().Cell(cell).Pos;
}

int Gravity::FindFallFinalCell(int cell) {
    if (cell < 0) return -1;
    NextStamp(walkStamp_, visited_);
    if (refilling_) return WalkFalls(cell, [this](int at) { return RefillFallCell(at); });
    return WalkFalls(cell, [this](int at) { return BoardFallCell(at); });
}

template <class NextCell>
int Gravity::WalkFalls(int cell, NextCell nextCell) {
    while (Visit(cell)) {
        const int next = nextCell(cell);
        if (next < 0) break;
        cell = next;
    }
    return cell;
}

std::optional<int> Gravity::CalcDirectDistToDestination(PositionInfo pos) {
    const Field& field = board_.GetField();
    if (field.CurDestinationCells().empty()) return std::nullopt;
    NextStamp(walkStamp_, visited_);
    int cell = field.CellIndexAt(pos);
    if (cell >= 0 && field.IsCurrentDestinationCell(cell)) return 0;
    for (int steps = 1;; ++steps) {
        if (cell < 0 || !Visit(cell)) return std::nullopt;
        cell = ways_[static_cast<std::size_t>(cell)].next;
        if (cell >= 0 && field.IsCurrentDestinationCell(cell)) return steps;
    }
}

}  // namespace Velmoran::Game::Match
