#pragma once
#include "match/flow/ILevelBlockers.h"
#include "match/rules/blockers/BlockerManager.h"
#include "match/pieces/blockers/BlockerTouchFlow.h"
#include "match/rules/blockers/IBlockerGoals.h"
#include "match/rules/blockers/YarnSpreading.h"
#include "platform/Component.h"

namespace Velmoran::Game::Match {

// The board's blockers as a move drives them: the blocker manager's yarn
// spreading and touch flows behind the move loop's blocker port. Their
// routines run on the level's host.
class LevelBlockers final : public ILevelBlockers {
public:
    LevelBlockers(Engine::Component& host, BlockerManager& manager, IBlockerGoals& goals);

    void HandleSpreadBySwap(int fromCell, int toCell) override;
    void HandleSpreadByMatch(std::span<const PositionInfo> clearedCells, float delay) override;
    void HandleSpreadByImpaction(PositionInfo from, std::span<const PositionInfo> region, bool isDirectional) override;
    Engine::Routine HandleMatch(std::span<const MatchedCell> matched, std::span<const MatchedCell> cleared) override;
    Engine::Routine HandleExplosion(std::span<const PositionInfo> region, std::span<const MatchedCell> cleared,
                                    bool matched) override;
    Engine::Routine HandleMoveComplete() override;
    void HandleDelivered(ItemHandle item) override;
    void BreakItemBlockersAfterWin() override;

    YarnSpreading& Spreading() { return spreading_; }

private:
    Engine::Component* host_;
    BlockerManager* manager_;
    IBlockerGoals* goals_;
    YarnSpreading spreading_;
    BlockerTouchFlow touches_;
};

}  // namespace Velmoran::Game::Match
