/*
 * Decides which cells a spreading blocker grows onto and creates the new blockers there. Each
 * trigger finds the spreading id, collects target cells with their delays and ends in
 * HandleSpread, which creates, credits and animates. The match and impact paths share entries_ as
 * a scratch list and pass HandleSpread a span over it, so nothing called during that loop may
 * start another spread that refills the list.
 */
#include "match/rules/blockers/YarnSpreading.h"

#include <algorithm>
#include <cstdlib>

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

bool YarnSpreading::CanSpreadAt(PositionInfo pos, const std::string& id) const {
    return manager_->Owner().GetField().HasWayCell(pos) && !manager_->HasAnomalyWithSameOrGreaterPriority(pos, id);
}

void YarnSpreading::FindAllCanSpreadAt(const std::string& id, std::vector<PositionInfo>& result) const {
    result.clear();
    for (const PositionInfo& pos : manager_->Owner().GetField().CurCellsPositions())
        if (CanSpreadAt(pos, id)) result.push_back(pos);
}

const std::string* YarnSpreading::TryGetSpreadingByMatch(PositionInfo pos) const {
    // Only the topmost blocker counts, so a yarn lying under another blocker does not spread from
    // this cell.
    const CellBlocker* top = manager_->Get(manager_->TryGetPrimaryCellAnomalyAt(pos));
    return top != nullptr && top->Flags().IsSpreadsByMatch ? &top->Id() : nullptr;
}

const std::string* YarnSpreading::TryGetSpreadingByPowerup(PositionInfo pos) const {
    const CellBlocker* top = manager_->Get(manager_->TryGetPrimaryCellAnomalyAt(pos));
    return top != nullptr && top->Flags().IsSpreadsByPowerup ? &top->Id() : nullptr;
}

float YarnSpreading::DelayOf(const DelayByOffset& delayByOffset, PositionInfo pos, PositionInfo origin) {
    // Without a delay function the result is 0, which makes AnimateAppear show the yarn as grown
    // at once.
    return delayByOffset ? delayByOffset(pos.Col - origin.Col, pos.Row - origin.Row) : 0.0f;
}

void YarnSpreading::HandleSpread(const std::string& id, std::span<const Entry> entries) {
    for (const Entry& entry : entries) {
        // Checked again for each entry, since a blocker made for an earlier entry can rule out a
        // later one, and some callers have tested only the priority.
        if (!CanSpreadAt(entry.Pos, id)) continue;
        const CellBlockerHandle made = manager_->TryCreateCellAnomaly(entry.Pos, id);
        CellBlocker* blocker = manager_->Get(made);
        // A blocker of another kind stays on the board but is neither credited nor given a delay
        // here.
        if (blocker == nullptr || !blocker->IsYarn()) continue;
        goals_->Place(*blocker);
        AnimateAppear(*blocker, entry.Delay);
    }
}

void YarnSpreading::HandleSpreadBySwap(const WayCell& from, const WayCell& to) {
    // Nothing spreads unless the source cell still holds a live item.
    if (manager_->Owner().Items().Get(from.CurrentItem) == nullptr) return;
    const std::string* id = TryGetSpreadingByMatch(from.Pos);
    if (id == nullptr) return;
    const std::string spreading = *id;
    const Entry entry{to.Pos, 0.0f};
    HandleSpread(spreading, std::span(&entry, 1));
}

void YarnSpreading::HandleSpreadByMatch(std::span<const PositionInfo> clearedCells, float delay) {
    const std::string* id = nullptr;
    // When several cleared cells spread, the id found last is used for all of them.
    for (const PositionInfo& pos : clearedCells)
        if (const std::string* found = TryGetSpreadingByMatch(pos)) id = found;
    if (id == nullptr) return;
    const std::string spreading = *id;
    entries_.clear();
    for (const PositionInfo& pos : clearedCells)
        if (!manager_->HasAnomalyWithSameOrGreaterPriority(pos, spreading)) entries_.push_back({pos, delay});
    HandleSpread(spreading, entries_);
}

void YarnSpreading::HandleSpreadByImpaction(PositionInfo from, std::span<const PositionInfo> region, bool isDirectional,
                                            const DelayByOffset& delayByOffset) {
    // An impact that starts on a spreading cell covers the whole region. Otherwise only a
    // directional one goes on, and it needs a spreading blocker inside the region.
    if (const std::string* id = TryGetSpreadingByPowerup(from)) {
        const std::string spreading = *id;
        entries_.clear();
        for (const PositionInfo& pos : region)
            if (CanSpreadAt(pos, spreading)) entries_.push_back({pos, DelayOf(delayByOffset, pos, from)});
        HandleSpread(spreading, entries_);
    } else if (isDirectional) {
        HandleDirectionalSpread(from, region, delayByOffset);
    }
}

// A cell of the region receives the spread when a spreading blocker lies on
// its straight line toward the centre, between it and the centre; cells
// admitted earlier in the pass count as spreading blockers for later ones.
void YarnSpreading::HandleDirectionalSpread(PositionInfo center, std::span<const PositionInfo> region,
                                            const DelayByOffset& delayByOffset) {
    sources_.clear();
    std::string spreading;
    for (const PositionInfo& pos : region)
        if (const std::string* id = TryGetSpreadingByPowerup(pos)) {
            sources_.push_back(pos);
            // One id serves the whole pass, taken from the last source in region order.
            spreading = *id;
        }
    if (sources_.empty()) return;
    const auto isSource = [&](PositionInfo p) { return std::find(sources_.begin(), sources_.end(), p) != sources_.end(); };
    entries_.clear();
    for (const PositionInfo& pos : region) {
        if (isSource(pos) || pos == center || !CanSpreadAt(pos, spreading)) continue;
        const int dx = std::abs(center.Col - pos.Col);
        const int dy = std::abs(center.Row - pos.Row);
        // The walk follows the longer axis only and stays in the cell's own column or row. With
        // the centre at column 5, row 2, a cell at column 2, row 3 has dx = 3 and dy = 1, so
        // columns 3 and 4 of row 3 are searched.
        const bool vertical = dy >= dx;
        const int count = vertical ? dy : dx;
        // At a distance of 1 no cell lies in between, so no source could be found.
        if (count < 2) continue;
        const int stepCol = vertical ? 0 : (center.Col > pos.Col ? 1 : -1);
        const int stepRow = vertical ? (center.Row > pos.Row ? 1 : (center.Row < pos.Row ? -1 : 0)) : 0;
        for (int k = 1; k < count; ++k) {
            if (!isSource({pos.Col + k * stepCol, pos.Row + k * stepRow})) continue;
            // Admitted cells join the sources at once, which makes the result depend on the order
            // of the region.
            sources_.push_back(pos);
            entries_.push_back({pos, DelayOf(delayByOffset, pos, center)});
            break;
        }
    }
    HandleSpread(spreading, entries_);
}

void YarnSpreading::HandleSpreadByItemBlocker(PositionInfo from, const State::AnomalyInfo& info) {
    for (const State::AnomalySpawnInfo& spawn : info.SpawnCellAnomalies) {
        // An entry without offset lands on the broken blocker's own cell; from column 4, row 4, an
        // offset of 1, 0 gives column 5, row 4.
        const PositionInfo target =
            spawn.Offset ? PositionInfo{from.Col + spawn.Offset->Col, from.Row + spawn.Offset->Row} : from;
        if (!manager_->Owner().GetField().HasWayCell(target) ||
            manager_->HasAnomalyWithSameOrGreaterPriority(target, spawn.Id))
            continue;
        // Entries go out one at a time because each has its own id, so a blocker made by one is
        // already on the board when the next is tested.
        const Entry entry{target, spawn.Delay};
        HandleSpread(spawn.Id, std::span(&entry, 1));
    }
}

}  // namespace Velmoran::Game::Match
