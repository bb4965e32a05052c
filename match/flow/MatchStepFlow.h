#pragma once
#include <functional>
#include <span>
#include <vector>

#include "core/pools/CollectionsPool.h"
#include "match/flow/ClearedItems.h"
#include "match/flow/LevelContext.h"
#include "match/model/MatchCells.h"
#include "match/model/MatchStep.h"
#include "platform/Routine.h"

namespace Velmoran::Game::Match {

// The two steps that clear items: a match step takes the matched items off,
// lets the generator make each match's powerup on its pivot, pushes the
// items around, spreads yarn and lets the blockers take their hits while the
// cleared items go to the goals. An impact step does the same for one region
// a powerup, combo or booster hit, after the caller's delay. Each step ends
// when its items and its blocker hits are done.
class MatchStepFlow {
public:
    MatchStepFlow(LevelContext& level, ClearedItems& cleared);

    Engine::Routine HandleMatchedCells(std::span<const MatchCells> matches);
    Engine::Routine HandleImpactedCells(std::vector<State::Common::PositionInfo> region, bool matched, float delay);
    // An empty region whose storage an earlier impact step gave back.
    std::vector<State::Common::PositionInfo> TakeRegion() { return regions_.Take(); }
    // Told how many items each match step matched, as the step begins.
    void OnMatched(std::function<void(int)> listener) { onMatched_ = std::move(listener); }

private:
    LevelContext* level_;
    ClearedItems* cleared_;
    MatchStep step_;    // the cascade's
    MatchStep impact_;  // takes each impact's items; impacts overlap, so each keeps a copy of its list
    std::vector<State::Common::PositionInfo> positions_;
    // The lists impact steps hold across their waits, given back as each
    // ends; grown for a chain of powerups when the level is built.
    Tovask::CommonCore::ListsPool<State::Common::PositionInfo> regions_;
    Tovask::CommonCore::ListsPool<MatchedCell> clearedLists_;
    std::function<void(int)> onMatched_;
};

}  // namespace Velmoran::Game::Match
