#pragma once
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "match/model/GoalSlot.h"
#include "common/PowerupKind.h"
#include "state/defs/level/LevelInfo.h"

namespace Velmoran::Game::Match {

// The goal counters of a level: one slot per goal id of the level's own
// goals and its sublevels' goals, summed per id in the order of first
// appearance. Every goal of the level has a slot, so none can be left out of
// the level's win.
class LevelGoals {
public:
    static constexpr std::string_view GOAL_ID_ANY_POWERUP = "goal_powerup";

    explicit LevelGoals(const State::LevelInfo& level);

    std::span<const GoalSlot> Slots() const { return slots_; }
    // Every slot achieved (true without slots).
    bool IsAchieved() const;
    // The goals of sublevels 0 to `index` are done; false for no such sublevel.
    bool IsSublevelCompleted(int index) const;
    // A slot with this id still wants something.
    bool HasGoal(std::string_view goalId) const;
    int GetTotalCount() const;

    // Credits one matched item or one blocker (by its goal id) to the slot of
    // that id that still wants it: its Counter drops now. The slot's index,
    // or -1 when no slot takes it; the caller lowers the visible count with
    // LowerVisible when the object's flight lands.
    int CreditItem(std::string_view itemId);
    int CreditBlocker(std::string_view goalId);
    // A powerup the player set off: "goal_powerup" and the kind's own goal
    // drop both counts at once. Appends the slots whose visible count reached 0.
    void CreditPowerup(PowerupKind kind, std::vector<int>& completed);
    // Lowers a slot's visible count by one; true when it is 0 now (also when
    // it was 0 already): the level announces the goal as completed.
    bool LowerVisible(int slot);
    // Every flight under way has landed.
    bool FlightsLanded() const;

    // Overall progress, 0 to 1; delivery and unlock shares (goal id, share
    // covered) give partial credit to slots not yet reached, each share once.
    float GetTotalPercentage(std::span<const std::pair<std::string_view, float>> deliveryShares,
                             std::span<const std::pair<std::string_view, float>> unlockShares) const;

    // The goal id a powerup kind counts for ("goal_rocket" for both rockets).
    static std::string_view GoalIdOf(PowerupKind kind);

private:
    int SlotOf(std::string_view goalId) const;

    const State::LevelInfo* level_;
    std::vector<GoalSlot> slots_;
};

}  // namespace Velmoran::Game::Match
