/*
 * Puts the shipped assets through the same setup as a played level and checks what comes out.
 * ShippedLevel assembles kinds, spawn table, board, blocker manager, goals and touch flow in that
 * order. Two tests then drive one such level to its goal, by impacts through the flow or by a
 * direct spread. The other two sweep the definitions: one looks for templates, the other builds
 * each level's board and matches its goals against the ids that templates can credit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "match/model/Board.h"
#include "match/model/ItemIdGenerator.h"
#include "match/model/LevelGoals.h"
#include "match/model/MatchStep.h"
#include "match/model/StartupFill.h"
#include "match/model/SpawnTable.h"
#include "match/rules/blockers/BlockerManager.h"
#include "match/rules/blockers/BlockerTemplates.h"
#include "match/pieces/blockers/BlockerTouchFlow.h"
#include "match/rules/blockers/LevelGoalsCredit.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "state/defs/DefsHolder.h"
#include "tests/core/logging/LoggingTest.h"

// The shipped definitions' blockers have templates, the shipped levels make
// all of theirs, and every blocker goal names something that can count for it.
namespace {

using namespace Velmoran::Game::Match;

class ShippedBlockersTest : public Testing::LoggingTest {
protected:
    // A fixture is made anew for each test, so the assets are loaded again each time and no test
    // sees another's state.
    ShippedBlockersTest() : defs_(Velmoran::State::DefsHolder::CreateFromAssets()) {}
    std::unique_ptr<Velmoran::State::DefsHolder> defs_;
    BlockerTemplates templates_ = BlockerTemplates::Shipped();
};

// Carries nothing of its own; it exists so that the flow has a component to hold and
// ImpactEverywhere has one to start routines on.
struct Host : Engine::Component {};

// One shipped level's board with its blockers, goals and touch flows.
struct ShippedLevel {
    // The id must name a shipped level, because the result of FindLevel is dereferenced at once.
    // The level reference points into defs, which therefore has to outlive this object.
    ShippedLevel(const Velmoran::State::DefsHolder& defs, const BlockerTemplates& templates, const char* id)
        : level(*FindLevel(defs, id)),
          kinds(ItemKinds::FromDefs(defs.Common)),
          random(5),
          goals(level),
          host(Engine::GameObject::Create("Level")->AddComponent<Host>()) {
        // Item blockers have to be among the kinds before the spawn table and the board are built
        // from them.
        templates.RegisterItemBlockers(kinds, defs.Common);
        table = std::make_unique<SpawnTable>(level, kinds);
        board = std::make_unique<Board>(level, *defs.Fields.Find(level.FieldId), kinds, *table, random);
        manager = &BlockerManager::InstallOn(*board, templates, defs.Common);
        ids = std::make_unique<ItemIdGenerator>(*board, nullptr);
        InstantStartupFill(*board, *ids);
        // Each of these needs the ones before it: the credit ties the goals to the manager, the
        // spreading reports to the credit, and the flow uses all three.
        credit = std::make_unique<LevelGoalsCredit>(goals, *manager);
        spreading = std::make_unique<YarnSpreading>(*manager, *credit);
        flow = std::make_unique<BlockerTouchFlow>(host, *manager, *spreading, *credit);
    }
    static const Velmoran::State::LevelInfo* FindLevel(const Velmoran::State::DefsHolder& defs, const char* id) {
        for (const auto& level : defs.Levels)
            if (level.Name == id) return &level;
        return nullptr;
    }
    // An impact over every cell of the board, as a booster would land it.
    void ImpactEverywhere() {
        // Only starts the routine, so a test has to run the runtime until idle before it looks at
        // the result.
        const auto cells = board->GetField().AllCellsPositions();
        std::vector<Velmoran::State::Common::PositionInfo> region(cells.begin(), cells.end());
        MatchStep step(*board);
        step.TakeImpacted(region);
        host.StartRoutine(flow->HandleExplosion(region, step.Cleared(), false));
    }

    // Declaration order matters here: members are destroyed in reverse, so the flow, spreading and
    // credit go before the board, and the board before the table, random stream and kinds it was
    // built with.
    const Velmoran::State::LevelInfo& level;
    ItemKinds kinds;
    Engine::RandomStream random;
    LevelGoals goals;
    Host& host;
    std::unique_ptr<SpawnTable> table;
    std::unique_ptr<Board> board;
    // Not owned: it points at the manager that InstallOn returned for the board.
    BlockerManager* manager = nullptr;
    std::unique_ptr<ItemIdGenerator> ids;
    std::unique_ptr<LevelGoalsCredit> credit;
    std::unique_ptr<YarnSpreading> spreading;
    std::unique_ptr<BlockerTouchFlow> flow;
};

// The layered level's bears open once their lockers are broken, the ice of
// two layers taking a second impact; every blocker of the level breaks.
TEST_F(ShippedBlockersTest, TheLayeredLevelsBearGoalIsReachedByBreakingItsLockers) {
    ShippedLevel level(*defs_, templates_, "level_009_01");
    // Three impacts, each run to idle: the goal must still be open after the first and reached
    // after the second, while the third clears blockers the goal did not need.
    level.ImpactEverywhere();
    runtime().RunUntilIdle(60);
    EXPECT_FALSE(level.goals.IsAchieved()) << "one bear waits for the ice beneath the first layer";
    level.ImpactEverywhere();
    runtime().RunUntilIdle(60);
    EXPECT_TRUE(level.goals.IsAchieved());
    level.ImpactEverywhere();
    runtime().RunUntilIdle(60);
    EXPECT_TRUE(level.manager->AllCellAnomalies().empty());
    EXPECT_EQ(ErrorsLogged(), 0u);
}

// Yarn fired on spreads over the whole board and fills the yarn goal.
TEST_F(ShippedBlockersTest, TheYarnLevelsGoalIsReachedBySpreading) {
    ShippedLevel level(*defs_, templates_, "level_008_01");
    const auto cells = level.board->GetField().AllCellsPositions();
    // The goal is checked right after this call with no frames run, so the spread has to credit
    // its cells before it returns.
    level.spreading->HandleSpreadByImpaction({0, 0}, cells, false, nullptr);
    EXPECT_TRUE(level.goals.IsAchieved());
    EXPECT_EQ(ErrorsLogged(), 0u);
}

TEST_F(ShippedBlockersTest, EveryDefinedBlockerHasATemplate) {
    for (const auto& [id, info] : defs_->Common.Anomalies)
        EXPECT_TRUE(templates_.FindCell(id) != nullptr || templates_.FindItem(id) != nullptr) << id;
}

TEST_F(ShippedBlockersTest, EveryShippedLevelMakesAllItsBlockersAndCanReachItsBlockerGoals) {
    std::set<std::string> goalIds;
    for (const auto& [id, info] : defs_->Common.Anomalies) {
        // A cell template without a goal id counts under the anomaly's own id. An anomaly found
        // both as cell and as item adds the goal ids of both.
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
        // Ends the whole test, not just this level's turn, since the field is dereferenced below.
        ASSERT_NE(field, nullptr);
        ItemKinds kinds = ItemKinds::FromDefs(defs_->Common);
        templates_.RegisterItemBlockers(kinds, defs_->Common);
        SpawnTable table(level, kinds);
        Engine::RandomStream random(1);
        Board board(level, *field, kinds, table, random);
        BlockerManager& blockers = BlockerManager::InstallOn(board, templates_, defs_->Common);
        EXPECT_EQ(ErrorsLogged(), 0u);
        // Compared by count, so a cell anomaly that quietly made no blocker still fails.
        EXPECT_EQ(blockers.AllCellAnomalies().size(), level.Anomalies.CellAnomalies.size());
        // Levels list powerup goals among the anomalies to break, yet no blocker template has to
        // supply them, so they are accepted by name.
        const std::set<std::string> powerupGoals{"goal_powerup", "goal_bomb", "goal_rocket", "goal_bat", "goal_lamp"};
        // A copy, so that the goals of the sublevels can be appended without changing the
        // definitions.
        std::vector<Velmoran::State::BreakAnomalyGoalInfo> breaks = level.CommonGoals.BreakAnomalies;
        for (const auto& sublevel : level.Sublevels)
            breaks.insert(breaks.end(), sublevel.SubGoals.BreakAnomalies.begin(), sublevel.SubGoals.BreakAnomalies.end());
        for (const auto& goal : breaks)
            EXPECT_TRUE(goalIds.contains(goal.AnomalyId) || powerupGoals.contains(goal.AnomalyId)) << goal.AnomalyId;
    }
}

}  // namespace
