/*
 * Spreads one match's pushes over its surroundings. ForMatch steps from each matched cell to its
 * eight neighbours through the two offset tables, and AddPush drops the neighbour, adds to its
 * entry or appends a new one. The result list is the only state carried from one step to the next.
 */
#include "match/model/MatchForces.h"

#include <algorithm>
#include <array>

#include "match/model/Board.h"
#include "match/model/Offset.h"

namespace Velmoran::Game::Match::MatchForces {

namespace {

using State::Common::PositionInfo;

constexpr std::array<Offset, 4> DirectOffsets{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<Offset, 4> DiagOffsets{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

// A match holds a handful of cells and touches a few dozen: plain scans
// beat any hashing here.
void AddPush(const Board& board, std::span<const PositionInfo> matched, PositionInfo at, Engine::Vec2 push,
             std::vector<MatchForce>& result) {
    if (!board.GetField().HasWayCell(at) || std::find(matched.begin(), matched.end(), at) != matched.end()) return;
    const auto entry = std::find_if(result.begin(), result.end(), [at](const MatchForce& f) { return f.Pos == at; });
    if (entry != result.end()) {
        // Over the middle of a horizontal line of three, (0, 50), (10, 10) and (-10, 10) add up to
        // (0, 70): the sideways parts cancel.
        entry->Force = entry->Force + push;
        return;
    }
    result.push_back({at, push, PushesItemAt(board, at)});
}

Engine::Vec2 Scaled(Offset offset, float amplitude) {
    // The offset is not normalised, so a diagonal push of amplitude 10 is about 14.1 long.
    return {static_cast<float>(offset.x) * amplitude, static_cast<float>(offset.y) * amplitude};
}

}  // namespace

void ForMatch(const Board& board, std::span<const PositionInfo> matched, std::vector<MatchForce>& result) {
    result.clear();
    for (const PositionInfo& p : matched) {
        for (Offset d : DirectOffsets) AddPush(board, matched, p + d, Scaled(d, DirectAmplitude), result);
        for (Offset d : DiagOffsets) AddPush(board, matched, p + d, Scaled(d, DiagAmplitude), result);
    }
}

bool PushesItemAt(const Board& board, PositionInfo pos) {
    const int cell = board.GetField().CellIndexAt(pos);
    return cell >= 0 && board.CanFallFrom(cell);
}

}  // namespace Velmoran::Game::Match::MatchForces
