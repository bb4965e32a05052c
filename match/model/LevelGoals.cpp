/*
 * Tracks each goal with two falling counts: Counter drops when something is credited, VisibleCount
 * when its flight lands. Items and blockers are credited first and pass through LowerVisible
 * later, while a powerup lowers both counts in one call. Progress and sublevel checks read
 * Counter, so they run ahead of what the player sees. The level passed to the constructor is kept
 * by pointer and must outlive this object.
 */
#include "match/model/LevelGoals.h"

#include <algorithm>

namespace Velmoran::Game::Match {

LevelGoals::LevelGoals(const State::LevelInfo& level) : level_(&level) {
    State::LevelGoalCounts goals;
    level.CommonGoals.AddTo(goals);
    for (const auto& sublevel : level.Sublevels) sublevel.SubGoals.AddTo(goals);
    for (const auto& [id, count] : goals) slots_.push_back({id, count, count, count});
}

int LevelGoals::SlotOf(std::string_view goalId) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].GoalId == goalId) return static_cast<int>(i);
    return -1;
}

bool LevelGoals::IsAchieved() const {
    return std::all_of(slots_.begin(), slots_.end(), [](const GoalSlot& slot) { return slot.IsAchieved(); });
}

bool LevelGoals::IsSublevelCompleted(int index) const {
    if (index < 0 || index >= static_cast<int>(level_->Sublevels.size())) return false;
    State::LevelGoalCounts wanted;
    // Wanted counts add up over the sublevels: if the first two want 5 and 7 of one id, index 1
    // needs 12 done. Credits are not kept per sublevel, so the whole slot's progress counts.
    for (int i = 0; i <= index; ++i) level_->Sublevels[static_cast<std::size_t>(i)].SubGoals.AddTo(wanted);
    for (const auto& [id, count] : wanted) {
        const int slot = SlotOf(id);
        const int done = slot < 0 ? 0 : slots_[static_cast<std::size_t>(slot)].TotalCount -
                                            slots_[static_cast<std::size_t>(slot)].Counter;
        if (done < count) return false;
    }
    return true;
}

bool LevelGoals::HasGoal(std::string_view goalId) const {
    const int slot = SlotOf(goalId);
    return slot >= 0 && slots_[static_cast<std::size_t>(slot)].Counter > 0;
}

int LevelGoals::GetTotalCount() const {
    int total = 0;
    for (const GoalSlot& slot : slots_) total += slot.Counter;
    return total;
}

int LevelGoals::CreditItem(std::string_view itemId) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        GoalSlot& slot = slots_[i];
        // A finished slot is passed over, so surplus items return -1 and start no visible count
        // change.
        if (slot.Counter <= 0 || slot.GoalId != itemId) continue;
        slot.Counter = std::max(0, slot.Counter - 1);
        return static_cast<int>(i);
    }
    return -1;
}

// Unlike CreditItem, this returns the slot's index even when its Counter is already 0.
int LevelGoals::CreditBlocker(std::string_view goalId) {
    const int slot = SlotOf(goalId);
    if (slot >= 0) {
        GoalSlot& credited = slots_[static_cast<std::size_t>(slot)];
        credited.Counter = std::max(0, credited.Counter - 1);
    }
    return slot;
}

// The index is used unchecked, so a -1 from a credit call must be filtered out before coming here.
bool LevelGoals::LowerVisible(int slot) {
    GoalSlot& lowered = slots_[static_cast<std::size_t>(slot)];
    lowered.VisibleCount = std::max(0, lowered.VisibleCount - 1);
    return lowered.VisibleCount == 0;
}

void LevelGoals::CreditPowerup(PowerupKind kind, std::vector<int>& completed) {
    // With visible counts of 3 for any powerup and 1 for rockets, one rocket leaves 2 and 0 and
    // appends just the rocket slot. `completed` is not cleared first.
    for (std::string_view id : {GOAL_ID_ANY_POWERUP, GoalIdOf(kind)}) {
        if (id.empty()) continue;
        const int slot = SlotOf(id);
        if (slot < 0) continue;
        GoalSlot& credited = slots_[static_cast<std::size_t>(slot)];
        credited.Counter = std::max(0, credited.Counter - 1);
        if (LowerVisible(slot)) completed.push_back(slot);
    }
}

// Counter 4 with VisibleCount 6 means two credited objects are still flying.
bool LevelGoals::FlightsLanded() const {
    return std::all_of(slots_.begin(), slots_.end(),
                       [](const GoalSlot& slot) { return slot.Counter >= slot.VisibleCount; });
}

std::string_view LevelGoals::GoalIdOf(PowerupKind kind) {
    switch (kind) {
        case PowerupKind::BAT: return "goal_bat";
        case PowerupKind::ROCKET_H:
        case PowerupKind::ROCKET_V: return "goal_rocket";
        case PowerupKind::BOMB: return "goal_bomb";
        case PowerupKind::LAMP: return "goal_lamp";
        case PowerupKind::INVALID: break;
    }
    return {};
}

float LevelGoals::GetTotalPercentage(std::span<const std::pair<std::string_view, float>> deliveryShares,
                                     std::span<const std::pair<std::string_view, float>> unlockShares) const {
    if (slots_.empty()) return 0.0f;
    const auto n = static_cast<float>(slots_.size());
    float total = 0.0f;
    // Each slot weighs 1/n whatever its size: with two slots, one with 4 of 10 left adds 6 / 10 /
    // 2 = 0.3.
    for (const GoalSlot& slot : slots_)
        if (slot.TotalCount > 0)
            total += static_cast<float>(slot.TotalCount - std::clamp(slot.Counter, 0, slot.TotalCount)) /
                     static_cast<float>(slot.TotalCount) / n;
    std::vector<char> deliveryTaken(deliveryShares.size(), 0), unlockTaken(unlockShares.size(), 0);
    const auto take = [](std::span<const std::pair<std::string_view, float>> shares, std::vector<char>& taken,
                         std::string_view id, float& share) {
        for (std::size_t i = 0; i < shares.size(); ++i) {
            if (taken[i] || shares[i].first != id) continue;
            taken[i] = 1;
            share = shares[i].second;
            return true;
        }
        return false;
    };
    for (const GoalSlot& slot : slots_) {
        if (slot.TotalCount <= 0) continue;
        // Each outstanding unit takes at most one share, deliveries before unlocks. In the example
        // above, a share of 0.5 adds 0.5 / 10 / 2 = 0.025.
        for (int i = 0; i < slot.Counter; ++i) {
            float share = 0.0f;
            if (!take(deliveryShares, deliveryTaken, slot.GoalId, share) &&
                !take(unlockShares, unlockTaken, slot.GoalId, share))
                break;
            total += share / static_cast<float>(slot.TotalCount) / n;
        }
    }
    return total;
}

}  // namespace Velmoran::Game::Match
