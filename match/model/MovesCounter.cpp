/*
 * Keeps the count at zero or above and reports the one Dec call that turns the warning on.
 */
#include "match/model/MovesCounter.h"

#include <algorithm>

namespace Velmoran::Game::Match {

bool MovesCounter::Dec(int dec, bool showMinEffect) {
    if (IsInfinityMoves()) return false;
    value_ = std::max(0, value_ - dec);
    if (showMinEffect && value_ <= MIN_MOVES_VALUE) {
        // From 6, Dec(1, true) leaves 5 and returns true; the next leaves 4 and returns false.
        if (warningOn_) return false;
        warningOn_ = true;
        return true;
    }
    warningOn_ = false;
    return false;
}

void MovesCounter::Inc(int inc) {
    if (IsInfinityMoves()) return;
    value_ = std::max(0, value_ + inc);
}

}  // namespace Velmoran::Game::Match
