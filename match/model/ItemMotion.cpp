/*
 * Answers two questions about item animation: which of the given cells holds the item with the
 * longest last path, and when a failed swap slides, returns and ends.
 */
#include "match/model/ItemMotion.h"

namespace Velmoran::Game::Match::ItemMotion {

int GetCellWithLandedItem(const Board& board, std::span<const int> cells) {
    int best = -1, bestLength = -1;
    for (int cell : cells) {
        const FieldItem* item = board.ItemInCell(cell);
        // Starting from -1 lets an unmoved item, length 0, still beat having no item.
        if (item == nullptr || item->LastPathLength < bestLength) continue;
        best = cell;
        bestLength = item->LastPathLength;
    }
    return best;
}

MissSwapTimeline MissSwap(const Timings& timings) {
    return {.InputLock = timings.MissSwapInputLock,
            .Slide = timings.SwapDuration,
            .ReturnAt = timings.MissSwapHold,
            .Total = timings.MissSwapHold + timings.SwapDuration};
}

}  // namespace Velmoran::Game::Match::ItemMotion
