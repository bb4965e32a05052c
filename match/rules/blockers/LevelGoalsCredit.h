#pragma once
#include <string_view>

#include "match/model/LevelGoals.h"
#include "match/rules/blockers/BlockerManager.h"
#include "match/rules/blockers/IBlockerGoals.h"

namespace Velmoran::Game::Match {

// Credits broken and spread blockers to the level's goals by their goal ids.
// Nothing flies here: each credited blocker lands on the panel at once (its
// visible count drops with its counter) and an item that would fly with its
// blocker ends at once, so counter and visible count agree when a touch ends.
class LevelGoalsCredit final : public IBlockerGoals {
public:
    LevelGoalsCredit(LevelGoals& goals, BlockerManager& manager) : goals_(&goals), manager_(&manager) {}

    void Place(const CellBlocker& blocker) override { Credit(blocker.GoalId()); }
    void Place(const ItemBlocker& blocker, ItemHandle item) override;

private:
    void Credit(std::string_view goalId);

    LevelGoals* goals_;
    BlockerManager* manager_;
};

}  // namespace Velmoran::Game::Match
