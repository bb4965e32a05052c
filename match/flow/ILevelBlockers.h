#pragma once
#include <span>
#include <vector>

#include "match/model/ItemHandle.h"
#include "match/model/MatchStep.h"
#include "platform/Routine.h"
#include "common/PositionInfo.h"

namespace Velmoran::Game::Match {

// What a move asks of the board's blockers: yarn spreading by a swap or a
// match, the hits of a match step and of an impact, and the end-of-move step.
// The level scene plugs in the blocker manager's flows.
class ILevelBlockers {
public:
    using PositionInfo = State::Common::PositionInfo;

    virtual ~ILevelBlockers() = default;

    // The item of `fromCell` is about to be swapped onto `toCell`.
    virtual void HandleSpreadBySwap(int fromCell, int toCell) = 0;
    // Yarn spreads from the cells one match cleared, `delay` seconds later.
    virtual void HandleSpreadByMatch(std::span<const PositionInfo> clearedCells, float delay) = 0;
    // Yarn spreads from `from` over an impact region (a booster's), outward
    // along the line when `isDirectional`, each cell after the chain delay of
    // bombs and rockets for its offset from `from`.
    virtual void HandleSpreadByImpaction(PositionInfo from, std::span<const PositionInfo> region,
                                         bool isDirectional) = 0;
    // The blockers' hits of one match step: every position reached (with
    // the item taken off there, or none) and the items taken off. The hits
    // are chosen and started in the call, so the lists are read there only;
    // the routine ends when the last hit has ended.
    virtual Engine::Routine HandleMatch(std::span<const MatchedCell> matched, std::span<const MatchedCell> cleared) = 0;
    // The blockers' hits of one impact region, read in the call as above;
    // `matched`: it counts as a match.
    virtual Engine::Routine HandleExplosion(std::span<const PositionInfo> region, std::span<const MatchedCell> cleared,
                                            bool matched) = 0;
    virtual Engine::Routine HandleMoveComplete() = 0;
    // An item left the board through an exit; its delivery blocker is
    // credited once its last flight has been shown.
    virtual void HandleDelivered(ItemHandle /*item*/) {}
    // The level is won: the item blockers that break after a win leave
    // their items and break.
    virtual void BreakItemBlockersAfterWin() {}
};

}  // namespace Velmoran::Game::Match
