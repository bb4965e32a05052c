#pragma once
#include <string>

namespace Velmoran::Game::Match {

// One goal of a level: its id, its target, and two remaining counts. The
// logical Counter drops the moment something is credited; the VisibleCount
// on the panel drops when the credited object's flight to the goal lands.
struct GoalSlot {
    std::string GoalId;
    int TotalCount = 0;
    int Counter = 0;
    int VisibleCount = 0;

    bool IsAchieved() const { return Counter <= 0; }
};

}  // namespace Velmoran::Game::Match
