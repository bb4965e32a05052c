#pragma once
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "match/model/LevelGoals.h"
#include "common/BoosterName.h"

namespace Velmoran::Game::Match {

// One rule for pulsing a booster button near the end of a level: with
// `RemainingMoves` moves left or fewer and between `MinGoalsCount` and
// `MaxGoalsCount` goal pieces still to collect, unless one of `ExcludeGoals`
// is still open.
struct BoosterHintData {
    State::BoosterName Booster = State::BoosterName::WITCH_HAT;
    std::vector<std::string> ExcludeGoals;
    int RemainingMoves = 3;
    int MinGoalsCount = 3;
    int MaxGoalsCount = 3;
};

// The booster of the first rule that applies after a move with `movesLeft`
// (0 or less, unlimited included, never hints); `usable` says whether a
// booster is opened and has a live button.
std::optional<State::BoosterName> ChooseBoosterHint(std::span<const BoosterHintData> rules, int movesLeft,
                                                    const LevelGoals& goals,
                                                    const std::function<bool(State::BoosterName)>& usable);

}  // namespace Velmoran::Game::Match
