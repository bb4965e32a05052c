/*
 * Runs the joint activation of two powerups, from the tap to the last impact. ActivateCombo takes
 * both off the board, announces the combo and hands them to one of five sequences, chosen by their
 * kinds. Each sequence first glides the combined powerup to the tapped cell, then works through
 * the engine: it starts activations, sends regions of cells to be hit, and waits for what it
 * started. The powerups stay owned by ActivateCombo throughout, so a sequence must finish its use
 * of them before it returns.
 */
#include "match/pieces/powerups/ComboSequences.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "events/EventManager.h"
#include "events/records/BoardEvents.h"
#include "match/rules/powerups/PowerupCombos.h"
#include "match/pieces/powerups/Powerups.h"

namespace Velmoran::Game::Match {

using Quenzal::Events::EventManager;
using State::Common::PositionInfo;
using Tovask::Events::Level_ItemMatched;
using Tovask::Events::Level_PowerupActivated;
using Tovask::Events::Level_PowerupsComboActivated;

PositionInfo ComboSequences::PosOf(int cell) const { return engine_->GetBoard().GetField().Cell(cell).Pos; }

// Removes the item from the view and from the board's items together and at once; DestroyItemAfter
// is the delayed counterpart. Doing only one of the two would leave a picture without an item, or
// an item without a picture.
void ComboSequences::DestroyNow(const PowerupBehaviour& powerup) {
    engine_->View().DestroyItem(powerup.Owner());
    engine_->GetBoard().Items().Destroy(powerup.Owner());
}

Engine::Routine ComboSequences::ActivateCombo(int tappedCell, int combinedCell) {
    const Board& board = engine_->GetBoard();
    // A negative index counts as a cell without a powerup, so it ends in the exception below and
    // never indexes the field.
    const auto hasPowerup = [&board](int cell) {
        const FieldItem* item = cell < 0 ? nullptr : board.ItemInCell(cell);
        return item != nullptr && item->HasPowerup();
    };
    // Both cells are checked before either powerup is taken, so a failed call leaves the board as
    // it was.
    if (!hasPowerup(tappedCell) || !hasPowerup(combinedCell))
        throw std::logic_error("ActivateCombo: one of cells doesn't contains powerups");
    // Both live in this routine's frame. The references handed to the sequences stay valid across
    // their waits because each sequence is awaited to its end here.
    std::optional<PowerupBehaviour> tapped = engine_->TakePowerup(tappedCell);
    std::optional<PowerupBehaviour> combined = engine_->TakePowerup(combinedCell);
    PowerupBehaviour& one = *tapped;
    PowerupBehaviour& two = *combined;
    EventManager::Fire(Level_PowerupsComboActivated{GetPowerupsComboKind(one.Kind(), two.Kind()),
                                                    PosOf(tappedCell), engine_->GetTimings().Glide()});
    const ComboChoice choice = ChooseComboSequence(one.Kind(), two.Kind());
    // The lead is the powerup that the sequence is built around, the lamp or the bat. When it is
    // not the tapped one, it lies in the combined cell and is the one that must glide, hence the
    // negated flag passed on below.
    PowerupBehaviour& lead = choice.TappedIsLead ? one : two;
    PowerupBehaviour& partner = choice.TappedIsLead ? two : one;
    switch (choice.Sequence) {
        case ComboSequence::Lamps: co_await ActivateLampsCombo(tappedCell, combinedCell, one, two); break;
        case ComboSequence::LampSpawn:
            co_await ActivateLampSpawnCombo(tappedCell, combinedCell, lead, partner, !choice.TappedIsLead);
            break;
        case ComboSequence::Bats: co_await ActivateBatsCombo(tappedCell, combinedCell, one, two); break;
        case ComboSequence::BatDeliver:
            co_await ActivateBatDeliverCombo(tappedCell, combinedCell, lead, partner, !choice.TappedIsLead);
            break;
        case ComboSequence::Explode: co_await ActivateExplodeCombo(tappedCell, combinedCell, one, two); break;
    }
}

// The shared start of four sequences: the powerup from the combined cell glides to the tapped one,
// and the wait lasts exactly as long as the glide. The caller has to pass the powerup that lies in
// the combined cell.
Engine::Routine ComboSequences::SynergyOpening(int tappedCell, int combinedCell, const PowerupBehaviour& gliding) {
    IPowerupView& view = engine_->View();
    view.ShowSynergy(PosOf(tappedCell), PosOf(combinedCell));
    const float glide = engine_->GetTimings().Glide();
    view.Glide(gliding.Owner(), PosOf(tappedCell), glide);
    co_await Engine::WaitForSeconds{glide};
}

Engine::Routine ComboSequences::ActivateExplodeCombo(int center, int combineWith, PowerupRef one, PowerupRef two) {
    one.PrepareToActivation();
    two.PrepareToActivation();
    const PowerupsComboKind combo = GetPowerupsComboKind(one.Kind(), two.Kind());
    const PositionInfo centerPos = PosOf(center);
    const PositionInfo combinePos = PosOf(combineWith);
    engine_->View().ShowComboExplosion(combo, centerPos, combinePos);
    const float combining = engine_->GetTimings().Combining();
    engine_->View().Glide(two.Owner(), centerPos, combining);
    co_await Engine::WaitForSeconds{combining};
    ImpactRegion region = engine_->Level().TakeRegion();
    // Worked out after the combining wait, so the region follows the field as it is at the moment
    // of the blast.
    CalcComboExplosionRegion(engine_->GetBoard().GetField(), centerPos, combo, region);
    engine_->DestroyItemAfter(one.Owner(), 0.1f);
    engine_->DestroyItemAfter(two.Owner(), 0.1f);
    const float explode = engine_->GetTimings().Explode();
    // One event for each powerup, at its own starting cell, although the blast has a single
    // centre.
    EventManager::Fire(Level_PowerupActivated{one.Kind(), centerPos, explode});
    EventManager::Fire(Level_PowerupActivated{two.Kind(), combinePos, explode});
    // The delay of a cell's hit comes from its column and row offset to the centre, so the blast
    // spreads outwards and does not strike all cells at once.
    co_await engine_->HandleImpactedCells(
        centerPos, std::move(region), true, false, explode,
        [](int dCol, int dRow) { return BombsAndRocketsChainDelay(dCol, dRow); }, true);
}

Engine::Routine ComboSequences::ActivateBatsCombo(int tappedCell, int combinedCell, PowerupRef one, PowerupRef two) {
    co_await SynergyOpening(tappedCell, combinedCell, two);
    std::vector<Engine::RoutineHandle> bats = engine_->TakeHandles();
    // Started and not awaited, so that the first two bats fly together while the third is being
    // set up.
    bats.push_back(engine_->Start(engine_->ActivatePowerup(one, tappedCell, true)));
    bats.push_back(engine_->Start(engine_->ActivatePowerup(two, combinedCell, true)));
    // The third bat takes off from the combined cell a glide's length later.
    engine_->Generator().PlacePowerupAtCell(PowerupKind::BAT, combinedCell);
    // Reads the cell's current item, so it has to follow the placing above.
    engine_->View().StartPlacedAnim(engine_->GetBoard().GetField().Cell(combinedCell).CurrentItem, PowerupKind::BAT);
    co_await engine_->ActivatePowerup(combinedCell, engine_->GetTimings().Glide(), true);
    // The first two may still be flying when the third is done; the combo ends with the last of
    // them.
    co_await engine_->WaitAll(std::move(bats));
}

Engine::Routine ComboSequences::ActivateBatDeliverCombo(int tappedCell, int combinedCell, PowerupRef bat,
                                                        PowerupRef other, bool moveBat) {
    bat.PrepareToActivation();
    co_await SynergyOpening(tappedCell, combinedCell, moveBat ? bat : other);
    // The carried powerup is hidden for the flight; it is prepared and set off only once it has a
    // cell to land in.
    other.SetSpritesEnabled(false);
    const Engine::RoutineHandle flight = engine_->Start(engine_->ActivatePowerup(bat, tappedCell, true));
    // The flight's length and its target are read only after the flight has been started, which is
    // when the bat has them.
    co_await Engine::WaitForSeconds{engine_->GetTimings().BatDeliver(bat.FlyDuration())};
    // No target position, or one outside the field's cells, gives a negative index and leads to
    // the branch without a drop.
    const int target = bat.ExplodePos() ? engine_->GetBoard().GetField().CellIndexAt(*bat.ExplodePos()) : -1;
    if (target >= 0) {
        engine_->View().PutAt(other.Owner(), *bat.ExplodePos());
        other.PrepareToActivation();
        co_await engine_->ActivatePowerup(other, target, true);
    } else {
        // Nowhere to drop it: the carried powerup is never set off.
        engine_->DestroyItemAfter(other.Owner(), Powerups::DestroyDelay);
    }
    // The drop can be over before the bat's own flight is; the combo waits for both.
    if (flight.IsRunning()) co_await flight;
}

Engine::Routine ComboSequences::ActivateLampSpawnCombo(int tappedCell, int combinedCell, PowerupRef lamp,
                                                       PowerupRef other, bool moveLamp) {
    lamp.PrepareToActivation();
    other.PrepareToActivation();
    co_await SynergyOpening(tappedCell, combinedCell, moveLamp ? lamp : other);
    Board& board = engine_->GetBoard();
    PowerupTargeting& targeting = engine_->Targeting();
    ImpactRegion targets;
    targeting.FindLampTargetPositions(targeting.CalcLampSpawnComboTargetId(), targets);
    // Kept before the partner is destroyed below; it decides what the rays leave behind.
    const PowerupKind otherKind = other.Kind();
    const PositionInfo tappedPos = PosOf(tappedCell);
    // Gets the whole list, before the blocked cells are split off, so the rays reach those cells
    // too.
    const float duration = lamp.PlayApplyAnim(tappedPos, targets);
    DestroyNow(other);
    const float spawnAfter = engine_->GetTimings().LampSpawn(duration);
    EventManager::Fire(Level_PowerupActivated{PowerupKind::LAMP, tappedPos, spawnAfter});

    // Where no powerup may go, the lamp's ray hits like an impact.
    ImpactRegion blocked = engine_->Level().TakeRegion();
    // Splits the targets in two: of ten positions with three blocked, three are hit by the impact
    // and seven stay in the list to receive powerups.
    std::erase_if(targets, [&](PositionInfo pos) {
        if (!DontSpawnLampComboPowerup(board, pos)) return false;
        blocked.push_back(pos);
        return true;
    });
    std::vector<Engine::RoutineHandle> started = engine_->TakeHandles();
    started.push_back(
        engine_->Start(engine_->HandleImpactedCells(tappedPos, std::move(blocked), true, false, duration, {}, true)));
    co_await Engine::WaitForSeconds{spawnAfter};

    // With no kinds to spawn, the combo is just the impact on the blocked cells and the removal of
    // the lamp.
    const std::span<const PowerupKind> kinds = LampComboSpawnKinds(otherKind);
    if (!kinds.empty())
        for (PositionInfo pos : targets)
            if (const int cell = board.GetField().CellIndexAt(pos); cell >= 0)
                started.push_back(SpawnLampComboPowerup(cell, combinedCell, kinds));
    co_await engine_->WaitAll(std::move(started));
    // The lamp stays until the impact and the spawned powerups have all ended.
    DestroyNow(lamp);
}

Engine::RoutineHandle ComboSequences::SpawnLampComboPowerup(int cell, int combinedCell,
                                                            std::span<const PowerupKind> kinds) {
    Board& board = engine_->GetBoard();
    const PositionInfo pos = PosOf(cell);
    // A matchable item makes room for the powerup and is handed over as matched, with its event.
    // Its name is copied before it leaves the cell.
    if (const FieldItem* item = board.ItemInCell(cell); item != nullptr && item->CanMatch()) {
        const std::string id = board.Kinds().Name(item->Id);
        const ItemHandle taken = board.GetField().Cell(cell).TakeItem();
        EventManager::Fire(Level_ItemMatched{id, pos, 0.0f});
        engine_->Level().PlaceMatchedItem(taken, pos, 0.0f);
    }
    Engine::RandomStream& random = board.LogicRandom();
    // Two draws from the board's logic stream, first the delay and then the kind. Swapping them
    // would change the result for the same stream.
    const float drawn = random.Range(PowerupTimings::LampComboDrawMin, PowerupTimings::LampComboDrawMax);
    const PositionInfo combined = PosOf(combinedCell);
    // Distance counts from the combined cell: for column 5, row 2 and a combined cell at column 3,
    // row 2 the offset is 2 and 0.
    const float chain = BombsAndRocketsChainDelay(pos.Col - combined.Col, pos.Row - combined.Row);
    const PowerupKind kind = kinds[static_cast<std::size_t>(random.Range(0, static_cast<int>(kinds.size())))];
    engine_->Generator().PlacePowerupAtCell(kind, cell);
    engine_->View().StartPlacedAnim(board.GetField().Cell(cell).CurrentItem, kind);
    return engine_->Start(engine_->ActivatePowerup(cell, PowerupTimings::LampComboPowerupDelay(drawn, chain), true));
}

Engine::Routine ComboSequences::ActivateLampsCombo(int tappedCell, int combinedCell, PowerupRef one, PowerupRef two) {
    const auto all = engine_->GetBoard().GetField().CurCellsPositions();
    ImpactRegion targets = engine_->Level().TakeRegion();
    // The cells are listed before the opening glide, so the combo hits the field's cells as they
    // were when it began.
    targets.assign(all.begin(), all.end());
    // Only the tapped lamp is prepared and plays the rays; the other one just glides in and is
    // removed before the impact.
    one.PrepareToActivation();
    co_await SynergyOpening(tappedCell, combinedCell, two);
    const float duration = one.PlayApplyAnim(PosOf(tappedCell), targets);
    const float eventDelay = engine_->GetTimings().LampSpawn(duration);
    EventManager::Fire(Level_PowerupActivated{PowerupKind::LAMP, PosOf(tappedCell), eventDelay});
    EventManager::Fire(Level_PowerupActivated{PowerupKind::LAMP, PosOf(combinedCell), eventDelay});
    // The full animation passes before the hit, which has no delay of its own and no delay by
    // distance: the whole list is struck together.
    co_await Engine::WaitForSeconds{duration};
    DestroyNow(two);
    co_await engine_->HandleImpactedCells(PosOf(tappedCell), std::move(targets), false, true, 0.0f, {}, true);
    DestroyNow(one);
}

}  // namespace Velmoran::Game::Match
