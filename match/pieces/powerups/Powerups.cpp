/*
 * Runs activations as routines that start one another: ActivatePowerup takes an item off and plays
 * its animation, then HandleImpactedCells filters the region, sends the powerups in it back
 * through ActivatePowerup and hands the region to the level. Apart from the delayed destruction of
 * items, a routine waits for what it started, so an entry point ends only after its whole chain.
 * They share the marks in impacted_, which HandleMoveStart and HandleMoveComplete clear around a
 * move.
 */
#include "match/pieces/powerups/Powerups.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "events/EventManager.h"
#include "events/records/BoardEvents.h"
#include "match/model/LogicRandom.h"
#include "match/rules/powerups/PowerupNames.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;
using State::Common::PositionInfo;
using Tovask::Events::Level_PowerupActivated;

namespace {
bool IsDirectional(PowerupKind kind) { return kind == PowerupKind::ROCKET_H || kind == PowerupKind::ROCKET_V; }
}  // namespace

// The order of the member declarations matters: targeting_ is given impacted_, which must be built
// before it. combos_ only stores the pointer to this engine, so it may take it before construction
// ends.
Powerups::Powerups(Board& board, BlockerManager& blockers, YarnSpreading& spreading, const LevelGoals& goals,
                   const ItemIdGenerator& ids, PowerupsGenerator& generator, ILevelImpacts& level,
                   IPowerupView& view)
    : board_(&board),
      spreading_(&spreading),
      generator_(&generator),
      level_(&level),
      view_(&view),
      timings_(board.GetTimings()),
      impacted_(blockers),
      targeting_(board, blockers, spreading, goals, ids, impacted_),
      combos_(*this) {}

// Powerups fired between moves (a sublevel's ActivateAll after the last move
// end) leave their positions marked; a new move starts with none.
void Powerups::HandleMoveStart() { impacted_.Clear(); }

void Powerups::HandleMoveComplete() {
    impacted_.Clear();
    targeting_.HandleMoveComplete();
}

void Powerups::CasheForcedLampTarget(int powerupCell, int itemCell) {
    targeting_.CacheForcedLampTarget(powerupCell, itemCell);
}

void Powerups::AddPowerupExplosionRegion(PositionInfo center, PowerupKind kind,
                                         std::vector<PositionInfo>& result) const {
    Match::AddPowerupExplosionRegion(board_->GetField(), center, kind, result);
}

Engine::Routine Powerups::ActivateSingleBySwap(int powerupCell, int itemCell) {
    // A powerup the swap's match made where the plain item now stands is
    // neither cleared nor chained by this activation.
    if (board_->ContainsNonBlockedPowerup(itemCell)) impacted_.Add(PosOf(itemCell));
    targeting_.RefreshForPlayerAction();
    co_await ActivatePowerup(powerupCell, 0.0f, true);
}

Engine::Routine Powerups::ActivateSingleByTap(int cell) {
    targeting_.RefreshForPlayerAction();
    co_await ActivatePowerup(cell, 0.0f, true);
}

Engine::Routine Powerups::ActivateComboBySwap(int fromCell, int toCell) {
    targeting_.RefreshForPlayerAction();
    // The arguments change places, because the combo goes off at the swipe's destination: a swipe
    // from cell 12 to cell 13 calls ActivateCombo(13, 12).
    co_await combos_.ActivateCombo(toCell, fromCell);
}

Engine::Routine Powerups::ActivateAll() {
    board_->FindCurrentCells(
        [this](int cell) {
            const FieldItem* item = board_->ItemInCell(cell);
            return item != nullptr && item->HasPowerup();
        },
        cells_);
    // The loop below suspends between powerups, so it walks its own copy rather than the shared
    // scratch list.
    std::vector<int> cells = cells_;
    // Each goes off by this sequence alone: none clears or chains another.
    for (int cell : cells) impacted_.Add(PosOf(cell));
    ShuffleList(board_->LogicRandom(), std::span<int>(cells));
    // Settled once before the first wait, so either every powerup of this run leaves gold or none
    // does.
    const bool won = level_->LevelWon();
    const float spacing = PowerupTimings::ActivateAllSpacing(static_cast<int>(cells.size()));
    std::vector<Engine::RoutineHandle> started = TakeHandles();
    for (int cell : cells) {
        started.push_back(Start(ActivatePowerup(cell, 0.0f, false)));
        co_await Engine::WaitForSeconds{spacing};
        if (won) generator_->SpawnGold(PosOf(cell), 0.0f);
    }
    co_await WaitAll(std::move(started));
}

std::optional<PowerupBehaviour> Powerups::TakePowerup(int cell) {
    if (cell < 0) return std::nullopt;
    const FieldItem* item = board_->ItemInCell(cell);
    if (item == nullptr || !item->HasPowerup()) return std::nullopt;
    // The kind is read before TakeItem empties the cell, as the behaviour needs both the item and
    // its kind.
    const PowerupKind kind = item->Powerup;
    return PowerupBehaviour(board_->GetField().Cell(cell).TakeItem(), kind, timings_, *view_);
}

Engine::Routine Powerups::ActivatePowerup(int cell, float delay, bool isPlayerAction) {
    // Taken off before the delay, so during the wait no other impact finds a powerup in this cell
    // and sets it off twice. The behaviour lives in this routine's frame, which outlasts the inner
    // activation that refers to it.
    std::optional<PowerupBehaviour> powerup = TakePowerup(cell);
    if (!powerup) co_return;
    powerup->PrepareToActivation();
    if (delay > 0.0f) co_await Engine::WaitForSeconds{delay};
    co_await ActivatePowerup(*powerup, cell, isPlayerAction);
}

Engine::Routine Powerups::ActivatePowerup(PowerupBehaviour& powerup, int cell, bool isPlayerAction) {
    const PositionInfo pos = PosOf(cell);
    const PowerupKind kind = powerup.Kind();
    std::vector<Engine::RoutineHandle> started = TakeHandles();
    if (kind == PowerupKind::BAT) {
        // The take-off hits the bat's cell and its neighbours before its
        // target is chosen, so the target is never one of them.
        ImpactRegion early = level_->TakeRegion();
        GetPowerupEarlyImpactRegion(board_->GetField(), pos, kind, early);
        started.push_back(Start(HandleImpactedCells(pos, std::move(early), false, false, 0.0f, {}, isPlayerAction)));
    }
    ImpactRegion region = level_->TakeRegion();
    GetPowerupImpactRegion(pos, kind, region);
    const float applyDuration = powerup.PlayApplyAnim(pos, region);
    if (isPlayerAction)
        EventManager::Fire(Level_PowerupActivated{kind, pos, PowerupTimings::EventDelay(applyDuration)});
    // Captures by value, because the function is moved into a routine of its own and carries what
    // it needs along.
    DelayByOffset delayByOffset = [kind, applyDuration](int dCol, int dRow) {
        return PowerupTimings::ChainDelay(kind, applyDuration, dCol, dRow);
    };
    started.push_back(Start(HandleImpactedCells(pos, std::move(region), IsDirectional(kind), kind == PowerupKind::LAMP,
                                                applyDuration, std::move(delayByOffset), isPlayerAction)));
    co_await WaitAll(std::move(started));
    // Reached only when the impact and all powerups chained from it have ended, so the item
    // outlives the whole chain by DestroyDelay, 1 second.
    DestroyItemAfter(powerup.Owner(), DestroyDelay);
}

Engine::Routine Powerups::HandleImpactedCells(PositionInfo from, ImpactRegion region, bool isDirectionalImpact,
                                              bool matched, float delay, DelayByOffset delayByOffset,
                                              bool isPlayerAction) {
    // The yarn gets the complete region, including positions this move has already impacted, so
    // this must come before the filtering below.
    spreading_->HandleSpreadByImpaction(from, region, isDirectionalImpact, delayByOffset);
    ImpactRegion list = std::move(region);
    // Filter first, then mark: the other way round, the new positions would count as already
    // impacted and drop out. If 1 of 3 positions was hit earlier, 2 go on. Marking before the
    // chains start also keeps two bombs within each other's reach from impacting the same cells
    // again.
    impacted_.RemoveFrom(list);
    impacted_.CacheImpactedPositions(list);
    std::vector<Engine::RoutineHandle> started = TakeHandles();
    const Field& field = board_->GetField();
    for (PositionInfo pos : list) {
        const int cell = field.CellIndexAt(pos);
        if (!board_->ContainsNonBlockedPowerup(cell)) continue;
        // Offsets run from the source to the chained cell: from column 3, row 4 to column 5, row 4
        // gives (2, 0).
        const float chainDelay = delayByOffset ? delayByOffset(pos.Col - from.Col, pos.Row - from.Row) : delay;
        started.push_back(Start(ActivatePowerup(cell, chainDelay, isPlayerAction)));
    }
    // The list is moved away here, so this has to follow the loop that reads it.
    started.push_back(Start(level_->HandleImpactedCells(std::move(list), matched, delay)));
    co_await WaitAll(std::move(started));
}

void Powerups::GetPowerupImpactRegion(PositionInfo from, PowerupKind kind, ImpactRegion& result) {
    result.clear();
    switch (kind) {
        case PowerupKind::BOMB:
        case PowerupKind::ROCKET_H:
        case PowerupKind::ROCKET_V: Match::AddPowerupExplosionRegion(board_->GetField(), from, kind, result); break;
        case PowerupKind::BAT: result.push_back(targeting_.FindBatTargetPosition(from)); break;
        case PowerupKind::LAMP: targeting_.FindLampTargetPositions(targeting_.DequeueLampTargetId(), result); break;
        default: throw std::logic_error("GetPowerupImpactRegion " + std::string(PowerupKindName(kind)));
    }
    // Applies to chosen targets as well as explosions. Should a bat's target be clipped away, the
    // region is empty and PlayApplyAnim lands the bat on its own cell.
    ClipToCurrentRect(board_->GetField(), result);
}

// The handle is dropped on purpose: the activation ends without waiting for the item to go.
void Powerups::DestroyItemAfter(ItemHandle item, float delay) { Start(DestroyLater(item, delay)); }

Engine::Routine Powerups::DestroyLater(ItemHandle item, float delay) {
    co_await Engine::WaitForSeconds{delay};
    // The view lets go first, while the handle still refers to a living item.
    view_->DestroyItem(item);
    board_->Items().Destroy(item);
}

}  // namespace Velmoran::Game::Match
