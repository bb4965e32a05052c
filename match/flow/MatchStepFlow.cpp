/*
 * Clears items in two kinds of step, matches and impacts. Both settle the items through a
 * MatchStep, start the blocker hits as a routine of their own, send the cleared items on and then
 * wait for both. Match steps share step_ and positions_ because they run one after another, while
 * impacts may overlap and so hold pooled lists.
 */
#include "match/flow/MatchStepFlow.h"

#include "match/flow/FlowWaits.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

namespace {
constexpr int kOverlappingImpacts = 48;  // more than a long chain of powerups keeps going at once
}  // namespace

MatchStepFlow::MatchStepFlow(LevelContext& level, ClearedItems& cleared)
    : level_(&level), cleared_(&cleared), step_(level.board), impact_(level.board) {
    const auto cells = static_cast<std::size_t>(level.board.GetField().CellCount());
    positions_.reserve(cells);
    Tovask::CommonCore::PrefillLists(regions_, kOverlappingImpacts, cells);
    Tovask::CommonCore::PrefillLists(clearedLists_, kOverlappingImpacts, cells);
}

Engine::Routine MatchStepFlow::HandleMatchedCells(std::span<const MatchCells> matches) {
    step_.TakeMatches(matches);
    if (onMatched_) onMatched_(static_cast<int>(step_.Matched().size()));
    const Field& field = level_->board.GetField();
    for (const MatchGroup& group : step_.Groups()) {
        // A negative pivot marks a match that makes no powerup.
        if (group.Pivot < 0) continue;
        positions_.clear();
        for (int cell : group.Cells) positions_.push_back(field.Cell(cell).Pos);
        level_->generator.TryCreatePowerup(positions_, group.Pivot);
    }
    positions_.clear();
    for (const MatchedCell& cell : step_.Matched()) positions_.push_back(cell.Pos);
    level_->view.ApplyForcesForMatch(positions_);
    for (const MatchGroup& group : step_.Groups()) {
        positions_.clear();
        for (int cell : group.ClearedCells) positions_.push_back(field.Cell(cell).Pos);
        level_->blockers.HandleSpreadByMatch(positions_, level_->timings().SpreadByMatchDelay);
    }
    // The step's lists stay as they are until the cascade's next step, which
    // starts only once this one has ended.
    Engine::RoutineHandle hits = level_->Start(level_->blockers.HandleMatch(step_.Matched(), step_.Cleared()));
    co_await cleared_->Handle(step_.Cleared());
    co_await hits;
}

Engine::Routine MatchStepFlow::HandleImpactedCells(std::vector<PositionInfo> region, bool matched, float delay) {
    // Taken before the delay, so what this impact clears is settled at the call. The copy is
    // needed because the next impact refills impact_ while this one waits.
    impact_.TakeImpacted(region);
    std::vector<MatchedCell> cleared = clearedLists_.Take();
    cleared.assign(impact_.Cleared().begin(), impact_.Cleared().end());
    co_await WaitSeconds(delay);
    Engine::RoutineHandle hits = level_->Start(level_->blockers.HandleExplosion(region, cleared, matched));
    for (const PositionInfo& pos : region) level_->view.ShowImpactFx(pos);
    co_await cleared_->Handle(cleared);
    co_await hits;
    // Given back only after both waits, since the hits may read these lists until they end. An
    // error skips this, and the lists are then simply freed.
    clearedLists_.Return(std::move(cleared));
    regions_.Return(std::move(region));
}

}  // namespace Velmoran::Game::Match
