/*
 * Builds one entry per distinct cell position and marks which surrounding positions are also in
 * the field. A first pass gathers the positions into a set, and a second asks that set about the
 * neighbours.
 */
#include "match/view/CellNeighbors.h"

#include <set>

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

std::vector<std::pair<PositionInfo, CellNeighborsData>> GetAllNeighborsData(const State::LevelFieldInfo& info) {
    std::set<std::pair<int, int>> cells;
    std::vector<std::pair<PositionInfo, CellNeighborsData>> result;
    // A position listed twice keeps only its first entry, because the set refuses the repeat.
    for (const State::CellInfo& cell : info.Cells)
        if (cells.insert({cell.Pos.Col, cell.Pos.Row}).second) result.push_back({cell.Pos, {}});
    const auto has = [&](PositionInfo pos, int dc, int dr) { return cells.contains({pos.Col + dc, pos.Row + dr}); };
    for (auto& [pos, n] : result) {
        // Rows count upward: the top neighbour of (2, 3) is (2, 4).
        n.Top = has(pos, 0, 1);
        n.Bot = has(pos, 0, -1);
        n.Left = has(pos, -1, 0);
        n.Right = has(pos, 1, 0);
        n.TopLeft = has(pos, -1, 1);
        n.BotLeft = has(pos, -1, -1);
        n.TopRight = has(pos, 1, 1);
        n.BotRight = has(pos, 1, -1);
    }
    return result;
}

}  // namespace Velmoran::Game::Match
