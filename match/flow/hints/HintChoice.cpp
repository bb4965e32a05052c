/*
 * Picks the move to hint at: the best possible match, or a powerup when there is no match.
 * Candidates are shuffled first, so the random stream decides between equals while the ranking
 * decides the rest. The result is a cell with a swap direction, which is left empty for a powerup
 * that no neighbour can be swapped with. The candidate lists are members, emptied and filled again
 * as they are needed.
 */
#include "match/flow/hints/HintChoice.h"

#include "match/model/DirectionExtensions.h"
#include "match/model/PowerupPriority.h"

namespace Velmoran::Game::Match {

using State::Common::PositionInfo;

namespace {

constexpr Direction kDirections[] = {Direction::RIGHT, Direction::UP, Direction::LEFT, Direction::DOWN};

// For each position from the first, a swap with a draw over the whole list.
template <class T>
void ShuffleOn(std::vector<T>& list, Engine::RandomStream& random) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        const int j = random.Range(0, count);
        if (j != i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

// Negative when no cell lies on that side, which callers must test before using the index.
int NeighbourCell(const Field& field, int cell, Direction dir) {
    return field.CellIndexAt(field.Cell(cell).Pos + DirectionExtensions::GetOffset(dir));
}

}  // namespace

// Positive when the first move ranks higher. The match size counts only between equal powerups,
// where five cells against three give 2.
int HintChoice::Compare(const PossibleMatchData& a, const PossibleMatchData& b) {
    const int byKind = ComparePowerups(a.Powerup, b.Powerup);
    return byKind != 0 ? byKind : a.Match.Count() - b.Match.Count();
}

std::optional<HintTarget> HintChoice::Choose(Board& board, Engine::RandomStream& random) {
    matches_.clear();
    board.Finder().FindAllPossibleMatches(matches_);
    if (!matches_.empty()) {
        ShuffleOn(matches_, random);
        const PossibleMatchData* best = nullptr;
        // Equal moves replace the best so far, so the last of them in shuffled order wins: with
        // equal powerups and sizes 3, 5, 5, 4 it is the second 5.
        for (const PossibleMatchData& move : matches_)
            if (best == nullptr || Compare(*best, move) <= 0) best = &move;
        return HintTarget{best->Pos, best->Dir};
    }
    return ChoosePowerup(board, random);
}

std::optional<HintTarget> HintChoice::ChoosePowerup(const Board& board, Engine::RandomStream& random) {
    const Field& field = board.GetField();
    cellsWithPowerup_.clear();
    for (int cell : field.CurWayCells())
        if (board.ContainsNonBlockedPowerup(cell)) cellsWithPowerup_.push_back(cell);
    if (cellsWithPowerup_.empty()) return std::nullopt;
    ShuffleOn(cellsWithPowerup_, random);
    // Two free powerups side by side come before a single one. The first such pair in shuffled
    // order is taken, with its directions tried right, up, left, down.
    for (int cell : cellsWithPowerup_)
        for (Direction dir : kDirections) {
            const int other = NeighbourCell(field, cell, dir);
            if (other >= 0 && board.ContainsNonBlockedPowerup(other)) return HintTarget{field.Cell(cell).Pos, dir};
        }
    const int cell = cellsWithPowerup_[static_cast<std::size_t>(random.Range(0, static_cast<int>(cellsWithPowerup_.size())))];
    // The direction stays empty unless a neighbour allows the swap, and then the target is the
    // powerup's cell alone.
    HintTarget target{field.Cell(cell).Pos, std::nullopt};
    for (Direction dir : kDirections) {
        const int other = NeighbourCell(field, cell, dir);
        if (other >= 0 && board.CanActivatePowerupBySwap(cell, other)) {
            target.Dir = dir;
            break;
        }
    }
    return target;
}

}  // namespace Velmoran::Game::Match
