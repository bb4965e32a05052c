#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "match/model/WayCell.h"
#include "match/rules/blockers/BlockerManager.h"
#include "match/rules/blockers/IBlockerGoals.h"

namespace Velmoran::Game::Match {

// Grows spreading cell blockers (the yarn) onto further cells: over the
// cells of a match that takes an item off a spreading cell, onto the
// destination of a powerup swapped away from one, over the region of a
// powerup fired on one, outward along a directional impact, and around a
// broken item blocker whose definition lists spawn entries. A spread reaches
// a cell only when everything there lies lower than the spreading blocker;
// each new blocker with a growing look is credited and grows in after its delay.
class YarnSpreading {
public:
    using PositionInfo = State::Common::PositionInfo;
    // Seconds before a blocker grows in, by the offset of its cell from the
    // impact's origin (column difference, row difference).
    using DelayByOffset = std::function<float(int dCol, int dRow)>;

    struct Entry {
        PositionInfo Pos;
        float Delay = 0.0f;
    };

    YarnSpreading(BlockerManager& manager, IBlockerGoals& goals) : manager_(&manager), goals_(&goals) {}

    bool CanSpreadAt(PositionInfo pos, const std::string& id) const;
    void FindAllCanSpreadAt(const std::string& id, std::vector<PositionInfo>& result) const;
    // The id of the topmost blocker at `pos` when it spreads that way; null otherwise.
    const std::string* TryGetSpreadingByMatch(PositionInfo pos) const;
    const std::string* TryGetSpreadingByPowerup(PositionInfo pos) const;

    void HandleSpreadBySwap(const WayCell& from, const WayCell& to);
    void HandleSpreadByMatch(std::span<const PositionInfo> clearedCells, float delay);
    void HandleSpreadByImpaction(PositionInfo from, std::span<const PositionInfo> region, bool isDirectional,
                                 const DelayByOffset& delayByOffset);
    // The cell blockers a broken item blocker leaves around the cell `from`,
    // each entry under its own id.
    void HandleSpreadByItemBlocker(PositionInfo from, const State::AnomalyInfo& info);
    void HandleSpread(const std::string& id, std::span<const Entry> entries);

private:
    void HandleDirectionalSpread(PositionInfo center, std::span<const PositionInfo> region,
                                 const DelayByOffset& delayByOffset);
    static float DelayOf(const DelayByOffset& delayByOffset, PositionInfo pos, PositionInfo origin);

    BlockerManager* manager_;
    IBlockerGoals* goals_;
    std::vector<Entry> entries_;
    std::vector<PositionInfo> sources_;
};

}  // namespace Velmoran::Game::Match
