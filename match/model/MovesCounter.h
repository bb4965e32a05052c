#pragma once
#include <limits>

namespace Velmoran::Game::Match {

// The moves a level has left. A level without a moves count is unlimited:
// its counter never changes and is never over. At five moves or fewer a
// player's move turns the low-moves warning on; a final powerup's move
// turns it off again.
class MovesCounter {
public:
    static constexpr int Unlimited = std::numeric_limits<int>::min();
    static constexpr int MIN_MOVES_VALUE = 5;

    // The level's moves count (Unlimited when it has none).
    explicit MovesCounter(int movesCount) : value_(movesCount) {}

    int Value() const { return value_; }
    bool IsInfinityMoves() const { return value_ == Unlimited; }
    bool IsOver() const { return value_ == 0; }
    bool IsMinimumMovesValue() const { return !IsInfinityMoves() && value_ <= MIN_MOVES_VALUE; }
    bool IsWarningOn() const { return warningOn_; }

    // Takes `dec` moves, not below 0. True when the warning has just turned
    // on, which the level announces.
    bool Dec(int dec, bool showMinEffect);
    // Adds bought or earned moves; an unlimited counter stays unlimited.
    void Inc(int inc);

private:
    int value_;
    bool warningOn_ = false;
};

}  // namespace Velmoran::Game::Match
