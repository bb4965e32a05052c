/*
 * Turns model items and goal ids into sprite names.
 */
#include "match/view/ItemLook.h"

#include <array>

#include "match/view/BlockerLabel.h"

namespace Velmoran::Game::Match::ItemLook {

std::string BodySprite(const Board& board, const FieldItem& item) { return "items/" + board.Kinds().Name(item.Id); }

std::string BlockerSprite(const Board& board, const FieldItem& item) {
    // The Match:: prefix is needed: without it the name would find this two-argument function
    // instead of the one taking a kind's name.
    return item.Blocker ? Match::BlockerSprite(board.Kinds().Name(item.Blocker->Id)) : std::string();
}

std::string GoalIconSprite(const ItemKinds& kinds, std::string_view goalId) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPowerupGoals{{
        {"goal_powerup", "items/lamp"},
        {"goal_bat", "items/bat"},
        {"goal_rocket", "items/rocket_h"},
        {"goal_bomb", "items/bomb"},
        {"goal_lamp", "items/lamp"},
    }};
    for (const auto& [goal, sprite] : kPowerupGoals)
        if (goal == goalId) return std::string(sprite);
    // Reached only by ids outside the table. A registered item uses its own name; any other id,
    // even an unknown one, is taken as a blocker's name.
    const IdIndex id = kinds.Find(goalId);
    if (id != NoId && kinds.Item(id).Registered) return "items/" + std::string(goalId);
    return Match::BlockerSprite(goalId);
}

}  // namespace Velmoran::Game::Match::ItemLook
