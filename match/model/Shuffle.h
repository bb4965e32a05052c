#pragma once
#include <vector>

namespace Velmoran::Game::Match {

class Board;

// Rearranges the current sublevel's free items when no move is left: pairs
// of items are exchanged at random, never into a ready match, up to ten
// times until a move exists. Its lists belong to one board and are reused.
class Shuffle {
public:
    static constexpr int MaxAttempts = 10;

    explicit Shuffle(Board& board) : board_(board) {}

    // Whether a move exists afterwards. Every exchange made stays made and
    // each exchanged item carries a one-step path to its new cell.
    bool TryShuffleItems();

private:
    void CollectCandidates();
    void RunAttempt();

    Board& board_;
    std::vector<int> candidates_;
    std::vector<int> list_;
};

}  // namespace Velmoran::Game::Match
