/*
 * Lists the positions of a booster's shape and clips them to the board in one last pass, so the
 * shapes themselves need no edge checks.
 */
#include "match/flow/boosters/BoosterRegion.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Velmoran::Game::Match {

using State::BoosterName;
using State::Common::PositionInfo;

namespace {

void AddOnce(std::vector<PositionInfo>& result, PositionInfo pos) {
    if (std::find(result.begin(), result.end(), pos) == result.end()) result.push_back(pos);
}

}  // namespace

void CalcBoosterImpactRegion(BoosterName booster, PositionInfo cell, const IntRect& rect,
                             std::vector<PositionInfo>& result) {
    result.clear();
    // Taking the smaller and larger edge lets the rectangle have a negative size: x 5 with width
    // -3 gives left 2 and right 5, so columns 2, 3 and 4.
    const int left = std::min(rect.x, rect.x + rect.width);
    const int right = std::max(rect.x, rect.x + rect.width);
    const int bottom = std::min(rect.y, rect.y + rect.height);
    const int top = std::max(rect.y, rect.y + rect.height);
    switch (booster) {
        case BoosterName::WITCH_POTION:
            result.push_back(cell);
            break;
        case BoosterName::MAGIC_WAND:
            for (int col = left; col < right; ++col) AddOnce(result, {col, cell.Row});
            // The row has already added the crossing, which AddOnce now skips: a 9 x 9 board gives
            // 9 + 8 = 17 positions.
            for (int row = bottom; row < top; ++row) AddOnce(result, {cell.Col, row});
            break;
        case BoosterName::WITCH_HAT:
            // In the corner of the board this adds nine positions, of which the clipping below
            // leaves four.
            for (int col = cell.Col - 1; col <= cell.Col + 1; ++col)
                for (int row = cell.Row - 1; row <= cell.Row + 1; ++row) result.push_back({col, row});
            break;
        default:
            // The result has been emptied by now, so a caller that catches this finds no old
            // positions in it.
            throw std::logic_error("CalcBoosterImpactRegion invalid BoosterName " +
                                   std::to_string(static_cast<int>(booster)));
    }
    std::erase_if(result, [&](PositionInfo pos) { return !rect.Contains(pos); });
}

}  // namespace Velmoran::Game::Match
