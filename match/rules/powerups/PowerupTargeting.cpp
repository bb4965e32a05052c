/*
 * Chooses where bats fly and which colour lamps hit. RefreshForPlayerAction scans the board and
 * fills caches of possible future powerups, goal and non-goal cells, and colours by frequency.
 * FindBatTargetPosition and DequeueLampTargetId then consume those caches, so successive bats and
 * lamps get different targets while the caches last. Forced targets take precedence over both.
 * HandleMoveComplete drops the forced targets and most cached results.
 */
#include "match/rules/powerups/PowerupTargeting.h"

#include <algorithm>
#include <limits>

#include "match/model/PowerupPriority.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

namespace {

// The lowest possible value: an existing powerup is picked as a target only when every candidate
// is one.
constexpr int PowerupCandidatePriority = std::numeric_limits<int>::min();
constexpr int NoFuturePowerupPriority = -10;
// Distances are capped here, so cells 4 and 7 away are equally good and the random draw decides
// between them.
constexpr int FarEnough = 4;

// Cells where the player's moves would make a powerup are spared, the more
// the stronger the powerup.
int FuturePowerupPriority(PowerupKind kind) {
    switch (kind) {
        case PowerupKind::BAT: return -20;
        case PowerupKind::ROCKET_H:
        case PowerupKind::ROCKET_V: return -30;
        case PowerupKind::BOMB: return -40;
        case PowerupKind::LAMP: return -50;
        case PowerupKind::INVALID: break;
    }
    return NoFuturePowerupPriority;
}

void AddDistinctPos(std::vector<PositionInfo>& list, PositionInfo pos) {
    if (std::find(list.begin(), list.end(), pos) == list.end()) list.push_back(pos);
}

}  // namespace

// The arguments are kept as pointers, so they must outlive this object. Note the two index spaces:
// futurePowerups_ has one entry per frame position, walked_ one per field cell.
PowerupTargeting::PowerupTargeting(Board& board, const BlockerManager& blockers, const YarnSpreading& spreading,
                                   const LevelGoals& goals, const ItemIdGenerator& ids, const ImpactedCells& impacted)
    : board_(&board),
      blockers_(&blockers),
      spreading_(&spreading),
      goals_(&goals),
      ids_(&ids),
      impacted_(&impacted),
      futurePowerups_(static_cast<std::size_t>(board.GetField().Cols() * board.GetField().Rows())),
      walked_(static_cast<std::size_t>(board.GetField().CellCount()), 0) {
    // Every list grown for a whole board, so that no search grows one.
    const std::size_t cells = walked_.size();
    for (auto* list : {&goalTargets_, &nonGoalTargets_, &futureMarked_, &candidates_}) list->reserve(cells);
    priorities_.reserve(cells);
    possibleMoves_.reserve(cells * 2);
    const std::size_t kinds = board.Kinds().Count();
    lampOrder_.reserve(kinds);
    countById_.reserve(kinds);
    countedIds_.reserve(kinds);
}

int PowerupTargeting::FrameIndex(PositionInfo pos) const {
    const Field& field = board_->GetField();
    if (pos.Col < 0 || pos.Row < 0 || pos.Col >= field.Cols() || pos.Row >= field.Rows()) return -1;
    return pos.Row * field.Cols() + pos.Col;
}

void PowerupTargeting::Remove(std::vector<PositionInfo>& list, PositionInfo pos) {
    if (auto it = std::find(list.begin(), list.end(), pos); it != list.end()) list.erase(it);
}

// A forced lamp colour has to be set before this runs, because the lamp order built here leaves
// that colour out.
void PowerupTargeting::RefreshForPlayerAction() {
    CacheFuturePossiblePowerups();
    CacheBatTargetsPositions();
    CacheFutureLampTargetsOrder();
}

void PowerupTargeting::HandleMoveComplete() {
    goalTargets_.clear();
    forcedBatTargets_.clear();
    // futureMarked_ holds only positions whose index was valid when added, so the cast does not
    // meet -1. Resetting just these entries avoids a pass over the whole frame.
    for (PositionInfo pos : futureMarked_) futurePowerups_[static_cast<std::size_t>(FrameIndex(pos))] = {};
    futureMarked_.clear();
    lampOrder_.clear();
    forcedLampTarget_ = NoId;
}

// Future powerups.

void PowerupTargeting::CacheFuturePossiblePowerups() {
    for (PositionInfo pos : futureMarked_) futurePowerups_[static_cast<std::size_t>(FrameIndex(pos))] = {};
    futureMarked_.clear();
    // The old marks must be gone by now, since an entry still present would compete with the new
    // moves.
    board_->Finder().FindAllPossibleMatches(possibleMoves_);
    for (const PossibleMatchData& move : possibleMoves_) {
        AddFuturePossiblePowerup(move.Pos, move.Powerup);
        for (PositionInfo pos : move.Match) AddFuturePossiblePowerup(pos, move.Powerup);
    }
}

void PowerupTargeting::AddFuturePossiblePowerup(PositionInfo pos, PowerupKind kind) {
    const int index = FrameIndex(pos);
    if (index < 0) return;
    FuturePowerup& entry = futurePowerups_[static_cast<std::size_t>(index)];
    if (!entry.Present) futureMarked_.push_back(pos);
    // When several moves cover a cell, the kind that compares highest stays. With a bat and then a
    // bomb on one cell, the entry ends as the bomb if ComparePowerups ranks it higher.
    if (!entry.Present || ComparePowerups(kind, entry.Kind) >= 0) entry = {true, kind};
}

// Goal and non-goal targets.

bool PowerupTargeting::IsGoalOrFutureGoal(const CellBlocker& blocker) const {
    return goals_->HasGoal(blocker.GoalId()) || goals_->HasGoal(blocker.FutureGoalId());
}

bool PowerupTargeting::IsGoalOrFutureGoal(const ItemBlocker& blocker) const {
    const ItemBlockerTemplate* templ = blockers_->ItemTemplate(blocker);
    const std::string& name = blockers_->ItemBlockerName(blocker);
    if (templ == nullptr) return goals_->HasGoal(name);
    // Either id may be empty in the template, and the blocker's own name then stands in for it.
    return goals_->HasGoal(templ->GoalId.empty() ? name : templ->GoalId) ||
           goals_->HasGoal(templ->FutureGoalId.empty() ? name : templ->FutureGoalId);
}

// A blocker of a goal counts only if a powerup can advance it now. That holds in three cases: it
// breaks by powerup, it breaks after an unlock and a touchable item locker covers it, or it is a
// delivery target held by a touchable blocker that stops it from falling.
bool PowerupTargeting::ItemBlockerIsGoal(int cell, const ItemBlocker& blocker) const {
    if (!IsGoalOrFutureGoal(blocker)) return false;
    const PositionInfo pos = board_->GetField().Cell(cell).Pos;
    const ItemBlockerFlags flags = blockers_->ItemFlags(blocker);
    if (flags.IsBreaksByPowerup) return true;
    const auto touchable = [](const CellBlocker& b) { return b.Flags().IsTouchableByPowerup; };
    if (flags.IsBreaksAfterUnlock && blockers_->HasCellAnomalyAt(pos, [&](const CellBlocker& b) {
            return touchable(b) && b.Info->IsItemLocker;
        }))
        return true;
    return blocker.IsDeliveryTarget() && blockers_->HasCellAnomalyAt(pos, [&](const CellBlocker& b) {
               return touchable(b) && !b.Flags().CanFallFromRegion;
           });
}

bool PowerupTargeting::CellBlockerIsGoal(PositionInfo pos) const {
    // A goal blocker that reacts only to an unlock is still worth a hit if a touchable cell locker
    // shares its position, since the two may be different blockers in one stack.
    const bool lockerToHit = blockers_->HasCellAnomalyAt(
        pos, [](const CellBlocker& b) { return b.Flags().IsTouchableByPowerup && b.Info->IsCellLocker; });
    return blockers_->HasCellAnomalyAt(pos, [&](const CellBlocker& b) {
        return IsGoalOrFutureGoal(b) &&
               (b.Flags().IsTouchableByPowerup || (b.Flags().IsTouchableByUnlock && lockerToHit));
    });
}

bool PowerupTargeting::ContainsDirectGoal(int cell) const {
    const FieldItem* item = board_->ItemInCell(cell);
    if (item != nullptr && goals_->HasGoal(board_->Kinds().Name(item->Id)) && board_->ContainsMatchableItem(cell))
        return true;
    if (item != nullptr && item->Blocker && ItemBlockerIsGoal(cell, *item->Blocker)) return true;
    return CellBlockerIsGoal(board_->GetField().Cell(cell).Pos);
}

// The order matters: direct goals and delivery ways must both be in goalTargets_ before the
// non-goal list is built, because that list takes the touchable cells not found there.
void PowerupTargeting::CacheBatTargetsPositions() {
    goalTargets_.clear();
    const Field& field = board_->GetField();
    for (int cell : field.CurWayCells())
        if (ContainsDirectGoal(cell)) goalTargets_.push_back(field.Cell(cell).Pos);
    CacheDeliveryWays();
    nonGoalTargets_.clear();
    for (int cell : field.CurWayCells()) {
        const PositionInfo pos = field.Cell(cell).Pos;
        if (board_->HasAnyTouchableByPowerupAnomaly(cell) &&
            std::find(goalTargets_.begin(), goalTargets_.end(), pos) == goalTargets_.end())
            nonGoalTargets_.push_back(pos);
    }
}

// Bats clear the way along which a delivery item of a goal falls to its exit.
void PowerupTargeting::CacheDeliveryWays() {
    const Field& field = board_->GetField();
    for (int start : field.CurWayCells()) {
        const FieldItem* item = board_->ItemInCell(start);
        if (item == nullptr || !item->Blocker || !item->Blocker->IsDeliveryTarget() ||
            !IsGoalOrFutureGoal(*item->Blocker))
            continue;
        // Marks are reset for each delivery item, as two items may share part of a way. Within one
        // walk they end the loop if the way leads back to a visited cell.
        std::fill(walked_.begin(), walked_.end(), 0);
        int cell = start;
        while (walked_[static_cast<std::size_t>(cell)] == 0) {
            const int next = field.CellIndexAt(field.Cell(cell).NextPos);
            // The walk ends at the exit or at a position that nothing can fall from. That position
            // was tested on the previous step, so the obstacle itself can be a target, but cells
            // beyond it are not.
            if (next < 0 || !blockers_->CanFallFromPos(field.Cell(cell).Pos)) break;
            walked_[static_cast<std::size_t>(cell)] = 1;
            cell = next;
            const PositionInfo pos = field.Cell(cell).Pos;
            if (board_->IsTouchableByPowerup(pos) || board_->HasNonBlockedPowerup(pos)) AddDistinctPos(goalTargets_, pos);
        }
    }
}

// Bat targets.

bool PowerupTargeting::TryFindSpreadBatTargets(PositionInfo from, std::vector<PositionInfo>& result) const {
    result.clear();
    const std::string* id = spreading_->TryGetSpreadingByPowerup(from);
    if (id == nullptr) return false;
    const CellBlocker* top = blockers_->Get(blockers_->TryGetPrimaryCellAnomalyAt(from));
    if (top == nullptr || !IsGoalOrFutureGoal(*top)) return false;
    spreading_->FindAllCanSpreadAt(*id, result);
    impacted_->RemoveFrom(result);
    return !result.empty();
}

// Sources are tried in a fixed order: forced targets, goals, cells to spread to, other touchable
// cells, then the whole current area. Impacted cells are removed first, since the caches were
// built before the impacts of this move.
PositionInfo PowerupTargeting::FindBatTargetPosition(PositionInfo from) {
    impacted_->RemoveFrom(goalTargets_);
    impacted_->RemoveFrom(nonGoalTargets_);
    if (!forcedBatTargets_.empty()) {
        // Forced targets are taken as given, without a check against impacted cells and without a
        // random draw.
        const PositionInfo forced = forcedBatTargets_.front();
        forcedBatTargets_.pop_front();
        return forced;
    }
    if (!goalTargets_.empty()) candidates_ = goalTargets_;
    else if (TryFindSpreadBatTargets(from, candidates_)) {
    } else if (!nonGoalTargets_.empty()) candidates_ = nonGoalTargets_;
    else {
        const auto all = board_->GetField().CurCellsPositions();
        candidates_.assign(all.begin(), all.end());
        // Free cells first: a bat aims at an impacted cell only when no other is left.
        impacted_->RemoveFrom(candidates_);
        if (candidates_.empty()) candidates_.assign(all.begin(), all.end());
    }
    if (candidates_.empty()) return from;
    CalcBatTargetsPriority(from, candidates_);
    const PositionInfo target = candidates_[static_cast<std::size_t>(RandomIndexWithMaxPriority())];
    // The chosen cell leaves both lists so that the next bat aims elsewhere. For a target from
    // another source this changes nothing.
    Remove(goalTargets_, target);
    Remove(nonGoalTargets_, target);
    return target;
}

// priorities_ runs parallel to the candidates, one value for each, and RandomIndexWithMaxPriority
// depends on that. A plain cell at distance 2 scores 2, at distance 7 it scores 4, and one where a
// move would make a bomb scores -40. Farther cells therefore win up to the cap, and negative
// scores win only when no plain cell is left.
void PowerupTargeting::CalcBatTargetsPriority(PositionInfo from, std::span<const PositionInfo> candidates) {
    priorities_.clear();
    for (PositionInfo pos : candidates) {
        const int index = FrameIndex(pos);
        if (board_->HasNonBlockedPowerup(pos)) priorities_.push_back(PowerupCandidatePriority);
        else if (index >= 0 && futurePowerups_[static_cast<std::size_t>(index)].Present)
            priorities_.push_back(FuturePowerupPriority(futurePowerups_[static_cast<std::size_t>(index)].Kind));
        else priorities_.push_back(std::min(from.DistanceTo(pos), FarEnough));
    }
}

int PowerupTargeting::RandomIndexWithMaxPriority() {
    // The list must not be empty, as the result of max_element is dereferenced; the caller returns
    // early in that case.
    const int best = *std::max_element(priorities_.begin(), priorities_.end());
    const int count = static_cast<int>(std::count(priorities_.begin(), priorities_.end(), best));
    int pick = board_->LogicRandom().Range(0, count);
    // Counts down over the tied entries: for priorities 4, 2, 4 and a pick of 1, the first 4
    // lowers the pick to 0 and the second returns index 2.
    for (std::size_t i = 0; i < priorities_.size(); ++i)
        if (priorities_[i] == best && pick-- == 0) return static_cast<int>(i);
    return 0;
}

void PowerupTargeting::ApplyForcedBatTargets(std::span<const PositionInfo> targets) {
    // New targets queue behind those not yet used, and bats take them from the front.
    forcedBatTargets_.insert(forcedBatTargets_.end(), targets.begin(), targets.end());
}

// Lamps.

void PowerupTargeting::CacheForcedLampTarget(int lampCell, int targetCell) {
    // Reset first, so a call with an unsuitable lamp or target cell also cancels an earlier forced
    // colour.
    forcedLampTarget_ = NoId;
    const FieldItem* lamp = board_->ItemInCell(lampCell);
    if (lamp == nullptr || lamp->Powerup != PowerupKind::LAMP || !board_->ContainsMatchableItem(targetCell)) return;
    forcedLampTarget_ = board_->ItemInCell(targetCell)->Id;
}

void PowerupTargeting::CalcMatchableItemsCount() {
    countById_.assign(board_->Kinds().Count(), 0);
    countedIds_.clear();
    for (int cell : board_->GetField().CurWayCells()) {
        if (!board_->ContainsMatchableItem(cell)) continue;
        const IdIndex id = board_->ItemInCell(cell)->Id;
        // The first sighting of a colour adds it to countedIds_, which gives the order that later
        // breaks ties.
        if (countById_[static_cast<std::size_t>(id)]++ == 0) countedIds_.push_back(id);
    }
}

// Colours of equal count keep the order in which the current cells first show them.
void PowerupTargeting::CacheFutureLampTargetsOrder() {
    CalcMatchableItemsCount();
    lampOrder_.clear();
    for (IdIndex id : countedIds_)
        if (id != forcedLampTarget_) lampOrder_.push_back(id);
    // Most frequent first. An insertion sort keeps ties in place, as a stable
    // sort would, without the buffer one takes; a level has few colours.
    const auto count = [this](IdIndex id) { return countById_[static_cast<std::size_t>(id)]; };
    for (std::size_t i = 1; i < lampOrder_.size(); ++i)
        for (std::size_t j = i; j > 0 && count(lampOrder_[j]) > count(lampOrder_[j - 1]); --j)
            std::swap(lampOrder_[j], lampOrder_[j - 1]);
}

IdIndex PowerupTargeting::DequeueLampTargetId() {
    // The exchange clears the forced colour as it is returned, so it serves one lamp only.
    if (forcedLampTarget_ != NoId) return std::exchange(forcedLampTarget_, NoId);
    // Once the order is used up, colours are drawn at random and may repeat. NoId comes back only
    // if the level has no match items either.
    if (lampOrder_.empty()) {
        const auto& ids = ids_->MatchItemIds();
        if (ids.empty()) return NoId;
        return ids[static_cast<std::size_t>(board_->LogicRandom().Range(0, static_cast<int>(ids.size())))];
    }
    const IdIndex id = lampOrder_.front();
    lampOrder_.erase(lampOrder_.begin());
    return id;
}

void PowerupTargeting::FindLampTargetPositions(IdIndex colour, ImpactRegion& result) const {
    result.clear();
    const Field& field = board_->GetField();
    for (int cell : field.CurWayCells())
        if (board_->ContainsMatchableItem(cell) && board_->ItemInCell(cell)->Id == colour)
            result.push_back(field.Cell(cell).Pos);
}

// Recounts the board instead of using lampOrder_, so it reflects the items as they are now and
// takes nothing from the queue.
IdIndex PowerupTargeting::CalcLampSpawnComboTargetId() {
    CalcMatchableItemsCount();
    IdIndex best = NoId;
    // Starting below zero lets a colour with no items win when all counts are 0, so NoId means
    // there are no match items. On a tie the earlier id stays.
    int bestCount = -1;
    for (IdIndex id : ids_->MatchItemIds()) {
        const int count = countById_[static_cast<std::size_t>(id)];
        if (count > bestCount) {
            best = id;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace Velmoran::Game::Match
