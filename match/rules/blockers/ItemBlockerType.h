#pragma once

namespace Velmoran::Game::Match {

// The six kinds of blocker that ride on an item.
enum class ItemBlockerType { Animal, Bubble, Button, Cake, YarnBall, YarnBallTied };

// Which hits break a kind, and whether its item may still match.
struct ItemBlockerFlags {
    bool CanMatch = false;
    bool IsBreaksByThisMatch = false;
    bool IsBreaksByNeighborMatch = false;
    bool IsBreaksByPowerup = false;
    bool IsBreaksAfterUnlock = false;
    bool IsBreaksAfterWin = false;
};

const ItemBlockerFlags& FlagsOf(ItemBlockerType kind);

// Whether a broken blocker of the kind stays off the goal panel's flight: the
// bubble and the yarn balls always, a button when it leaves another item.
bool DontFlyInGoals(ItemBlockerType kind, bool leavesItem);

}  // namespace Velmoran::Game::Match
