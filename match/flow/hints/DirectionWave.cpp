#include "match/flow/hints/DirectionWave.h"

#include <unordered_set>

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

void CalcDirectionWave(const Field& field, std::vector<std::vector<PositionInfo>>& passes) {
    passes.clear();
    std::unordered_set<PositionInfo> shown;
    const auto spawns = field.CurSpawnPositions();
    std::vector<PositionInfo> next(spawns.begin(), spawns.end());
    std::vector<PositionInfo> current;
    const auto reach = [&](PositionInfo pos) {
        if (shown.insert(pos).second) next.push_back(pos);
    };
    while (!next.empty()) {
        current.swap(next);
        next.clear();
        std::vector<PositionInfo>& lit = passes.emplace_back();
        for (PositionInfo pos : current) {
            const int index = field.CellIndexAt(pos);
            if (index < 0) continue;
            const WayCell& cell = field.Cell(index);
            lit.push_back(pos);
            reach(cell.NextPos);
            if (cell.HasPortal) continue;
            reach(cell.NextPos + cell.GravityOrtho);
            reach(cell.NextPos - cell.GravityOrtho);
        }
    }
}

}  // namespace Velmoran::Game::Match
