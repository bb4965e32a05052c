#pragma once
#include <optional>
#include <span>
#include <vector>

#include "match/flow/FlowWaits.h"
#include "match/flow/ILevelImpacts.h"
#include "match/flow/ILevelPowerups.h"
#include "match/model/Board.h"
#include "match/model/ItemIdGenerator.h"
#include "match/model/LevelGoals.h"
#include "match/rules/blockers/BlockerManager.h"
#include "match/rules/blockers/YarnSpreading.h"
#include "match/pieces/powerups/ComboSequences.h"
#include "match/pieces/powerups/IPowerupView.h"
#include "match/rules/powerups/ImpactedCells.h"
#include "match/pieces/powerups/PowerupBehaviour.h"
#include "match/rules/powerups/PowerupRegions.h"
#include "match/rules/powerups/PowerupTargeting.h"
#include "match/rules/powerups/PowerupTimings.h"
#include "match/pieces/powerups/PowerupsGenerator.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// The powerup engine of one board. It sets off powerups: one swapped with a
// plain item or tapped twice, two swapped together (a combo), all of them at
// the end of a sublevel or of a won level, and every powerup another one's
// impact reaches (a chain). Each activation takes the powerup off its cell,
// computes its impact region, waits the length of its apply animation from
// the timing profile and hands the region to the level's impact step.
// Within one move every position is impacted at most once.
//
// Every routine runs on the level's host. Only the player's own actions
// publish Level_PowerupActivated; powerups fired by ActivateAll publish
// nothing. The board, blockers, goals, ids, generator, level and view must
// outlive the engine and its routines.
class Powerups final : public ILevelPowerups {
public:
    using DelayByOffset = YarnSpreading::DelayByOffset;

    Powerups(Board& board, BlockerManager& blockers, YarnSpreading& spreading, const LevelGoals& goals,
             const ItemIdGenerator& ids, PowerupsGenerator& generator, ILevelImpacts& level, IPowerupView& view);
    Powerups(const Powerups&) = delete;
    Powerups& operator=(const Powerups&) = delete;

    void HandleMoveStart() override;
    void CasheForcedLampTarget(int powerupCell, int itemCell) override;
    Engine::Routine ActivateSingleBySwap(int powerupCell, int itemCell) override;
    Engine::Routine ActivateSingleByTap(int cell) override;
    Engine::Routine ActivateComboBySwap(int fromCell, int toCell) override;
    Engine::Routine ActivateAll() override;
    void HandleMoveComplete() override;
    void AddPowerupExplosionRegion(PositionInfo center, PowerupKind kind,
                                   std::vector<PositionInfo>& result) const override;

    void ApplyForcedBatTargets(std::span<const PositionInfo> targets) override {
        targeting_.ApplyForcedBatTargets(targets);
    }

    // The building blocks of activations and combos.
    // Takes the powerup of `cell` off at once; after `delay` it goes off.
    Engine::Routine ActivatePowerup(int cell, float delay, bool isPlayerAction);
    // Sets off a powerup already off the board, from `cell`; the caller
    // keeps `powerup` until the routine ends.
    Engine::Routine ActivatePowerup(PowerupBehaviour& powerup, int cell, bool isPlayerAction);
    // Impacts `region` from `from`: the yarn spreads, positions the move has
    // not impacted yet are marked, the non-blocked powerups among them are
    // chained after their delay (by offset when a function is given, else
    // `delay`), and the level clears the region after `delay`.
    Engine::Routine HandleImpactedCells(PositionInfo from, ImpactRegion region, bool isDirectionalImpact, bool matched,
                                        float delay, DelayByOffset delayByOffset, bool isPlayerAction);
    // The clipped region a powerup of `kind` at `from` impacts; a bat's and a
    // lamp's targets are chosen now. Throws std::logic_error for INVALID.
    void GetPowerupImpactRegion(PositionInfo from, PowerupKind kind, ImpactRegion& result);
    // Takes the item of `cell` off when it carries a powerup; null otherwise.
    std::optional<PowerupBehaviour> TakePowerup(int cell);
    // Destroys a powerup's item after its effects have played out.
    void DestroyItemAfter(ItemHandle item, float delay);
    Engine::RoutineHandle Start(Engine::Routine routine) { return level_->Start(std::move(routine)); }
    // An empty list for the routines a step starts, to hand to WaitAll.
    std::vector<Engine::RoutineHandle> TakeHandles() { return handleLists_.Take(); }
    // Waits for every handle in order; finished ones cost no frame.
    Engine::Routine WaitAll(std::vector<Engine::RoutineHandle> handles) {
        return Match::WaitAll(std::move(handles), handleLists_);
    }

    Board& GetBoard() { return *board_; }
    PowerupTargeting& Targeting() { return targeting_; }
    const ImpactedCells& Impacted() const { return impacted_; }
    PowerupsGenerator& Generator() { return *generator_; }
    ILevelImpacts& Level() { return *level_; }
    IPowerupView& View() { return *view_; }
    const PowerupTimings& GetTimings() const { return timings_; }

    // Seconds a powerup's item stays after its last effect began.
    static constexpr float DestroyDelay = 1.0f;

private:
    Engine::Routine DestroyLater(ItemHandle item, float delay);
    PositionInfo PosOf(int cell) const { return board_->GetField().Cell(cell).Pos; }

    Board* board_;
    YarnSpreading* spreading_;
    PowerupsGenerator* generator_;
    ILevelImpacts* level_;
    IPowerupView* view_;
    PowerupTimings timings_;
    ImpactedCells impacted_;
    PowerupTargeting targeting_;
    ComboSequences combos_;
    std::vector<int> cells_;  // scratch of ActivateAll
    HandleListsPool handleLists_ = GrownHandleLists();
};

}  // namespace Velmoran::Game::Match
