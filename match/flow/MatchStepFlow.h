#pragma once
#include <functional>
#include <span>
#include <vector>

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
    MatchStepFlow(LevelContext& level, ClearedItems& cleared) : level_(&level), cleared_(&cleared), step_(level.board) {}

    Engine::Routine HandleMatchedCells(std::span<const MatchCells> matches);
    Engine::Routine HandleImpactedCells(std::vector<State::Common::PositionInfo> region, bool matched, float delay);
    // Told how many items each match step matched, as the step begins.
    void OnMatched(std::function<void(int)> listener) { onMatched_ = std::move(listener); }

private:
    LevelContext* level_;
    ClearedItems* cleared_;
    MatchStep step_;  // the cascade's; impacts may overlap and take their own
    std::vector<State::Common::PositionInfo> positions_;
    std::function<void(int)> onMatched_;
};

}  // namespace Velmoran::Game::Match
