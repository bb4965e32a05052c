#pragma once
#include <deque>
#include <span>
#include <vector>

#include "match/model/Board.h"
#include "match/model/ItemIdGenerator.h"
#include "match/model/LevelGoals.h"
#include "match/model/PossibleMatchData.h"
#include "match/rules/blockers/BlockerManager.h"
#include "match/rules/blockers/YarnSpreading.h"
#include "match/rules/powerups/ImpactedCells.h"
#include "match/rules/powerups/PowerupRegions.h"

namespace Velmoran::Game::Match {

// Where bats fly and which colour lamps take. At the start of every player
// action the caches of the move are rebuilt: what the player's possible
// moves would create, which cells serve the level's goals, which other cells
// hold blockers a powerup can hit, and the lamps' order of colours. Each bat
// then takes the best target left, ties drawn on the logic stream; each lamp
// takes the next colour. All storage belongs to this board's targeting.
class PowerupTargeting {
public:
    using PositionInfo = State::Common::PositionInfo;

    PowerupTargeting(Board& board, const BlockerManager& blockers, const YarnSpreading& spreading,
                     const LevelGoals& goals, const ItemIdGenerator& ids, const ImpactedCells& impacted);

    // The caches of a player's action: future powerups, goal and non-goal
    // targets, the lamps' colour order.
    void RefreshForPlayerAction();
    // The move has ended. Non-goal targets stay until the next refresh.
    void HandleMoveComplete();

    // A tutorial makes the next bats hit these positions, in order.
    void ApplyForcedBatTargets(std::span<const PositionInfo> targets);
    // A lamp swapped onto a colour item takes that colour.
    void CacheForcedLampTarget(int lampCell, int targetCell);

    PositionInfo FindBatTargetPosition(PositionInfo from);
    IdIndex DequeueLampTargetId();
    void FindLampTargetPositions(IdIndex colour, ImpactRegion& result) const;
    // The colour a lamp combo turns into powerups: the most frequent, the
    // level's first match id winning a tie; NoId without match ids.
    IdIndex CalcLampSpawnComboTargetId();

    std::span<const PositionInfo> GoalTargets() const { return goalTargets_; }
    std::span<const PositionInfo> NonGoalTargets() const { return nonGoalTargets_; }
    std::span<const IdIndex> LampTargetsOrder() const { return lampOrder_; }

private:
    struct FuturePowerup {
        bool Present = false;
        PowerupKind Kind = PowerupKind::INVALID;  // INVALID: moves there make none
    };

    void CacheFuturePossiblePowerups();
    void AddFuturePossiblePowerup(PositionInfo pos, PowerupKind kind);
    void CacheBatTargetsPositions();
    void CacheDeliveryWays();
    void CacheFutureLampTargetsOrder();
    bool ContainsDirectGoal(int cell) const;
    bool ItemBlockerIsGoal(int cell, const ItemBlocker& blocker) const;
    bool CellBlockerIsGoal(PositionInfo pos) const;
    bool IsGoalOrFutureGoal(const CellBlocker& blocker) const;
    bool IsGoalOrFutureGoal(const ItemBlocker& blocker) const;
    bool TryFindSpreadBatTargets(PositionInfo from, std::vector<PositionInfo>& result) const;
    void CalcBatTargetsPriority(PositionInfo from, std::span<const PositionInfo> candidates);
    int RandomIndexWithMaxPriority();
    void CalcMatchableItemsCount();
    int FrameIndex(PositionInfo pos) const;
    static void Remove(std::vector<PositionInfo>& list, PositionInfo pos);

    Board* board_;
    const BlockerManager* blockers_;
    const YarnSpreading* spreading_;
    const LevelGoals* goals_;
    const ItemIdGenerator* ids_;
    const ImpactedCells* impacted_;

    std::vector<PositionInfo> goalTargets_;
    std::vector<PositionInfo> nonGoalTargets_;
    std::deque<PositionInfo> forcedBatTargets_;
    std::vector<FuturePowerup> futurePowerups_;  // per frame position
    std::vector<PositionInfo> futureMarked_;
    std::vector<IdIndex> lampOrder_;
    IdIndex forcedLampTarget_ = NoId;

    // Scratch of one search.
    std::vector<PossibleMatchData> possibleMoves_;
    std::vector<PositionInfo> candidates_;
    std::vector<int> priorities_;
    std::vector<int> countById_;  // per item id
    std::vector<IdIndex> countedIds_;
    std::vector<char> walked_;  // per cell, one delivery way
};

}  // namespace Velmoran::Game::Match
