#pragma once
#include "match/flow/GoalCredits.h"
#include "match/pieces/blockers/BlockerManager.h"
#include "match/pieces/blockers/IBlockerGoals.h"

namespace Velmoran::Game::Match {

// Credits broken and spread blockers to the running level's goals by their
// goal ids; each lands on the panel at once, and an item whose blocker is
// credited leaves the board's store with it.
class LevelBlockerGoals final : public IBlockerGoals {
public:
    explicit LevelBlockerGoals(BlockerManager& manager) : manager_(&manager) {}

    // Until the goals exist nothing is credited.
    void Connect(GoalCredits& credits) { credits_ = &credits; }
    BlockerManager& Manager() { return *manager_; }

    void Place(const CellBlocker& blocker) override;
    void Place(const ItemBlocker& blocker, ItemHandle item) override;

private:
    BlockerManager* manager_;
    GoalCredits* credits_ = nullptr;
};

}  // namespace Velmoran::Game::Match
