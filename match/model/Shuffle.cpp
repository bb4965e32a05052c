#include "match/model/Shuffle.h"

#include <span>

#include "match/model/Board.h"
#include "match/model/LogicRandom.h"

namespace Velmoran::Game::Match {

// Only items of unlimited ids that may leave their cells take part.
void Shuffle::CollectCandidates() {
    board_.FindCurrentCells(
        [this](int cell) {
            const FieldItem* item = board_.ItemInCell(cell);
            return item != nullptr && board_.IsUnlimitedItemAndAnomaly(*item) && board_.CanFallFrom(cell);
        },
        candidates_);
}

// The last cell of the shuffled list is exchanged with the first remaining
// cell it may be exchanged with, until fewer than two cells remain.
void Shuffle::RunAttempt() {
    list_.assign(candidates_.begin(), candidates_.end());
    ShuffleList(board_.LogicRandom(), std::span<int>(list_));
    MatchFinder& finder = board_.Finder();
    finder.TakeAllSnapshot();
    const Field& field = board_.GetField();
    while (list_.size() >= 2) {
        const int one = list_.back();
        list_.pop_back();
        for (auto it = list_.begin(); it != list_.end(); ++it) {
            if (!finder.CanSwapWithoutAutoMatchOnSnapshot(one, *it)) continue;
            const int two = *it;
            board_.SwapItems(one, two);
            finder.RefreshSnapshotAt(field.Cell(one).Pos);
            finder.RefreshSnapshotAt(field.Cell(two).Pos);
            list_.erase(it);
            break;
        }
    }
}

bool Shuffle::TryShuffleItems() {
    CollectCandidates();
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        RunAttempt();
        if (board_.Finder().HasPossibleMatches()) return true;
    }
    return false;
}

}  // namespace Velmoran::Game::Match
