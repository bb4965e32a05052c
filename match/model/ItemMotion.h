#pragma once
#include <algorithm>
#include <optional>
#include <span>

#include "match/model/Board.h"

namespace Velmoran::Game::Match::ItemMotion {

// Plays out the paths the board recorded since the last time: calls
// play(handle, item, stepDuration) for every item of the current cells and every
// delivered item that has steps to show, then leaves each item with the
// length of the path it showed and an empty path, restarts the spawn
// counters and forgets the delivered items. Returns the seconds until the
// last item has landed; `forcedStepDuration` gives every path one step length.
template <class Play>
float PlayRecordedPaths(Board& board, std::optional<float> forcedStepDuration, Play play) {
    float longest = 0.0f;
    const auto playOne = [&](ItemHandle handle) {
        FieldItem* item = board.Item(handle);
        if (item == nullptr) return;
        const int points = item->Path.PointsCount();
        const float step = forcedStepDuration.value_or(board.GetTimings().PathStepDuration(points));
        longest = std::max(longest, item->Path.StartDelay + step * static_cast<float>(points));
        if (!item->Path.Steps.empty()) play(handle, *item, step);
        item->LastPathLength = item->Path.Steps.empty() ? 0 : points;
        item->Path.Clear();
    };
    board.ResetSpawnCounters();
    for (int cell : board.GetField().CurWayCells()) playOne(board.GetField().Cell(cell).CurrentItem);
    for (ItemHandle delivered : board.GetGravity().DeliveredItems()) playOne(delivered);
    board.GetGravity().ClearDeliveredItems();
    return longest;
}

// The cell whose item travelled the longest way in the last animation, the
// later cell on a tie; -1 when no cell holds an item. A match's powerup
// appears there.
int GetCellWithLandedItem(const Board& board, std::span<const int> cells);

// The bounce of two colour items a swipe could not swap, in seconds from its
// start: input is locked for `InputLock`; each item slides onto the other's
// cell over `Slide` with its springs off, stands there showing its no-match
// look, slides back at `ReturnAt` and its springs come on at `Total`.
struct MissSwapTimeline {
    float InputLock = 0.0f;
    float Slide = 0.0f;
    float ReturnAt = 0.0f;
    float Total = 0.0f;
};
MissSwapTimeline MissSwap(const Timings& timings);

}  // namespace Velmoran::Game::Match::ItemMotion
