#include "match/rules/blockers/ItemBlockerType.h"

#include <array>

namespace Velmoran::Game::Match {

namespace {

// CanMatch, this match, neighbour match, powerup, after unlock, after win.
const std::array<ItemBlockerFlags, 6> Flags = {{
    {false, false, false, false, true, false},  // Animal: waits for its item locker
    {true, true, false, true, false, false},    // Bubble: breaks with its item's match
    {false, false, true, true, false, false},   // Button
    {false, false, false, false, false, false}, // Cake: never hit, delivered at exits
    {false, false, true, true, false, false},   // YarnBall
    {false, false, false, true, false, false},  // YarnBallTied
}};

}  // namespace

const ItemBlockerFlags& FlagsOf(ItemBlockerType kind) { return Flags[static_cast<std::size_t>(kind)]; }

bool DontFlyInGoals(ItemBlockerType kind, bool leavesItem) {
    switch (kind) {
        case ItemBlockerType::Bubble:
        case ItemBlockerType::YarnBall:
        case ItemBlockerType::YarnBallTied: return true;
        case ItemBlockerType::Button: return leavesItem;
        case ItemBlockerType::Animal:
        case ItemBlockerType::Cake: return false;
    }
    return false;
}

}  // namespace Velmoran::Game::Match
