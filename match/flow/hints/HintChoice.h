#pragma once
#include <optional>
#include <vector>

#include "match/model/Board.h"
#include "match/model/PossibleMatchData.h"
#include "platform/Random.h"
#include "common/PositionInfo.h"
#include "state/defs/field/Direction.h"

namespace Velmoran::Game::Match {

// The move a hint marks: the cell and, for a swap, its direction; a tap
// hint has none.
struct HintTarget {
    State::Common::PositionInfo Pos;
    std::optional<Direction> Dir;
    friend bool operator==(const HintTarget&, const HintTarget&) = default;
};

// Chooses the hinted move of the current board. The best possible match
// wins: the strongest powerup it would create, then the most cells, equal
// moves drawn at random. Without one a powerup is hinted: a swap with a
// neighbouring powerup first, else a random powerup leaning towards the
// first swap that sets it off, or tapped. None when there is neither. The
// draws come from `random`; the two lists are the caller's scratch.
class HintChoice {
public:
    std::optional<HintTarget> Choose(Board& board, Engine::RandomStream& random);

    // Positive when `a` is the better hint: the created powerup's strength,
    // then the match's size.
    static int Compare(const PossibleMatchData& a, const PossibleMatchData& b);

private:
    std::optional<HintTarget> ChoosePowerup(const Board& board, Engine::RandomStream& random);

    std::vector<PossibleMatchData> matches_;
    std::vector<int> cellsWithPowerup_;
};

}  // namespace Velmoran::Game::Match
