#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "match/model/Board.h"
#include "match/model/SpawnTable.h"
#include "match/pieces/blockers/BlockerManager.h"
#include "match/pieces/blockers/BlockerTemplates.h"
#include "platform/Random.h"
#include "state/defs/DefsHolder.h"
#include "tests/core/logging/LoggingTest.h"

// The shipped definitions' blockers have templates, the shipped levels make
// all of theirs, and every blocker goal names something that can count for it.
namespace {

using namespace Velmoran::Game::Match;

class ShippedBlockersTest : public Testing::LoggingTest {
protected:
    ShippedBlockersTest() : defs_(Velmoran::State::DefsHolder::CreateFromAssets()) {}
    std::unique_ptr<Velmoran::State::DefsHolder> defs_;
    BlockerTemplates templates_ = BlockerTemplates::Shipped();
};

TEST_F(ShippedBlockersTest, EveryDefinedBlockerHasATemplate) {
    for (const auto& [id, info] : defs_->Common.Anomalies)
        EXPECT_TRUE(templates_.FindCell(id) != nullptr || templates_.FindItem(id) != nullptr) << id;
}

TEST_F(ShippedBlockersTest, EveryShippedLevelMakesAllItsBlockersAndCanReachItsBlockerGoals) {
    std::set<std::string> goalIds;
    for (const auto& [id, info] : defs_->Common.Anomalies) {
        if (const CellBlockerTemplate* cell = templates_.FindCell(id)) {
            goalIds.insert(cell->GoalId.empty() ? id : cell->GoalId);
            if (!cell->FutureGoalId.empty()) goalIds.insert(cell->FutureGoalId);
        }
        if (const ItemBlockerTemplate* item = templates_.FindItem(id)) {
            goalIds.insert(item->GoalId);
            if (!item->FutureGoalId.empty()) goalIds.insert(item->FutureGoalId);
        }
    }
    for (const Velmoran::State::LevelInfo& level : defs_->Levels) {
        SCOPED_TRACE(level.Name);
        const Velmoran::State::LevelFieldInfo* field = defs_->Fields.Find(level.FieldId);
        ASSERT_NE(field, nullptr);
        ItemKinds kinds = ItemKinds::FromDefs(defs_->Common);
        templates_.RegisterItemBlockers(kinds, defs_->Common);
        SpawnTable table(level, kinds);
        Engine::RandomStream random(1);
        Board board(level, *field, kinds, table, random);
        auto manager = std::make_unique<BlockerManager>(board, templates_, defs_->Common);
        BlockerManager& blockers = *manager;
        board.SetBlockers(std::move(manager));
        blockers.Init();
        EXPECT_EQ(ErrorsLogged(), 0u);
        EXPECT_EQ(blockers.AllCellAnomalies().size(), level.Anomalies.CellAnomalies.size());
        const std::set<std::string> powerupGoals{"goal_powerup", "goal_bomb", "goal_rocket", "goal_bat", "goal_lamp"};
        std::vector<Velmoran::State::BreakAnomalyGoalInfo> breaks = level.CommonGoals.BreakAnomalies;
        for (const auto& sublevel : level.Sublevels)
            breaks.insert(breaks.end(), sublevel.SubGoals.BreakAnomalies.begin(), sublevel.SubGoals.BreakAnomalies.end());
        for (const auto& goal : breaks)
            EXPECT_TRUE(goalIds.contains(goal.AnomalyId) || powerupGoals.contains(goal.AnomalyId)) << goal.AnomalyId;
    }
}

}  // namespace
