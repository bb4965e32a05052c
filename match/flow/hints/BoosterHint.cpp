/*
 * Walks the rules in their given order and returns the first that fits, so an earlier rule
 * outranks a later one.
 */
#include "match/flow/hints/BoosterHint.h"

#include <algorithm>

namespace Velmoran::Game::Match {

std::optional<State::BoosterName> ChooseBoosterHint(std::span<const BoosterHintData> rules, int movesLeft,
                                                    const LevelGoals& goals,
                                                    const std::function<bool(State::BoosterName)>& usable) {
    if (movesLeft <= 0) return std::nullopt;
    const int total = goals.GetTotalCount();
    for (const BoosterHintData& rule : rules) {
        // All limits are inclusive: with RemainingMoves 3 and both goal limits 3, 3 moves and 3
        // pieces pass, while 4 moves or 2 pieces do not.
        if (movesLeft > rule.RemainingMoves || total < rule.MinGoalsCount || total > rule.MaxGoalsCount) continue;
        const bool excluded = std::any_of(rule.ExcludeGoals.begin(), rule.ExcludeGoals.end(),
                                          [&](const std::string& goal) { return goals.HasGoal(goal); });
        // A rule whose booster cannot be used does not end the search; the next rule gets its
        // turn.
        if (!excluded && usable(rule.Booster)) return rule.Booster;
    }
    return std::nullopt;
}

}  // namespace Velmoran::Game::Match
