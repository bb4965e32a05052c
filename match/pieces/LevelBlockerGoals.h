#pragma once
#include "match/flow/GoalCredits.h"
#include "match/rules/blockers/BlockerManager.h"
#include "match/rules/blockers/IBlockerGoals.h"

namespace Velmoran::Game::Match {

// Credits broken and spread blockers to the running level's goals by their
// goal ids. A cell blocker whose template has a flight, and the item of an
// item blocker that flies in with its item, fly to the panel; the others
// land at once, and their items leave the board's store with them.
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
