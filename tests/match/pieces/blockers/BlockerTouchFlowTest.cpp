#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match/pieces/blockers/BlockerTouchFlow.h"
#include "match/rules/blockers/LevelGoalsCredit.h"
#include "platform/GameObject.h"
#include "tests/core/logging/LoggingTest.h"
#include "tests/support/match/BlockerBoard.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

struct Host : Engine::Component {};

class BlockerTouchFlowTest : public LoggingTest {
protected:
    // A level board with its touch flows hosted on a scene object.
    struct Level {
        explicit Level(const Grid& grid)
            : board(grid),
              host(Engine::GameObject::Create("Level")->AddComponent<Host>()),
              spreading(board.blockers(), board.goals()),
              flow(host, board.blockers(), spreading, board.goals()) {}
        Engine::RoutineHandle Start(Engine::Routine routine) { return host.StartRoutine(std::move(routine)); }
        Engine::RoutineHandle Impact(std::vector<PositionInfo> region, std::vector<ClearedItem> cleared = {}) {
            return Start(flow.HandleExplosion(std::move(region), std::move(cleared), false));
        }
        ClearedItem Take(int col, int row) {
            return {{col, row}, board.board().GetField().TryGetWayCell({col, row})->TakeItem()};
        }
        BlockerBoard board;
        Host& host;
        YarnSpreading spreading;
        BlockerTouchFlow flow;
    };
    void RunFor(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    void RunUntilIdle() { runtime().RunUntilIdle(60); }
};

// A layer of two: the hit breaks the upper layer at once; a second impact
// during its break finds nothing there, while the reserved next layer keeps
// the cell counted as locked; the next layer appears when the break ends.
TEST_F(BlockerTouchFlowTest, TheNextLayerAppearsWhenTheBreakEndsAndASecondHitMeanwhileFindsNothing) {
    Level level({"A .2 A"});
    const Engine::RoutineHandle first = level.Impact({{1, 0}});
    EXPECT_EQ(level.board.Text(), Normalized({"A . A"}));
    EXPECT_EQ(level.board.goals().Placed, (std::vector<std::string>{"cell_ice_2"}));
    RunFor(0.25);
    const Engine::RoutineHandle second = level.Impact({{1, 0}});
    EXPECT_FALSE(second.IsRunning()) << "an event that selects nothing ends in its first step";
    EXPECT_TRUE(first.IsRunning());
    RunUntilIdle();
    EXPECT_EQ(level.board.Text(), Normalized({"A .I A"}));
    level.Impact({{1, 0}});
    RunUntilIdle();
    EXPECT_EQ(level.board.Text(), Normalized({"A . A"}));
    EXPECT_EQ(level.board.goals().Placed, (std::vector<std::string>{"cell_ice_2", "cell_ice"}));
}

// The bear opens when the last ice over it breaks, by that ice's flow, once.
TEST_F(BlockerTouchFlowTest, ABearOpensWhenTheLastLockerOverItBreaks) {
    Level level({"A   A  A",
                 ".IB .I A"});
    level.Impact({{0, 0}});
    RunUntilIdle();
    EXPECT_EQ(level.board.Text(), Normalized({"A  A  A",
                                              ".B .I A"}));
    level.Impact({{1, 0}});
    RunUntilIdle();
    EXPECT_EQ(level.board.Text(), Normalized({"A A A",
                                              ". . A"}));
    EXPECT_EQ(level.board.goals().Placed, (std::vector<std::string>{"cell_ice", "cell_ice", "goal_bear"}));
}

// A locker larger than a cell unlocks under every cell it
// covers, so a bear lying under a cell other than its anchor opens too.
TEST_F(BlockerTouchFlowTest, ALockerOfSeveralCellsUnlocksUnderEachOfThem) {
    Level level({".  .B A",
                 ".Q .  A"});
    level.Impact({{0, 0}});
    RunUntilIdle();
    EXPECT_EQ(level.board.Text(), Normalized({". . A",
                                              ". . A"}));
    EXPECT_EQ(level.board.goals().Count("goal_bear"), 1);
}

// The chain holds the animal until it breaks; then the animal breaks out
// and leaves its cell for the goal panel.
TEST_F(BlockerTouchFlowTest, AnItemLockerFreesTheAnimalBeneathWhenItBreaks) {
    Level level({"AaC B"});
    level.Impact({{0, 0}});
    EXPECT_EQ(level.board.Text(), Normalized({"Aa B"}));
    RunUntilIdle();
    EXPECT_EQ(level.board.Text(), Normalized({". B"}));
    EXPECT_EQ(level.board.goals().Placed, (std::vector<std::string>{"cell_chain", "goal_animal"}));
}

// The tie goes in a quarter second and takes its item; the plain yarn ball
// its definition names stands in the cell afterwards.
TEST_F(BlockerTouchFlowTest, ATiedYarnBallHitByAnImpactLeavesAPlainOne) {
    Level level({"Az B"});
    level.Impact({{0, 0}});
    EXPECT_EQ(level.board.Text(), Normalized({". B"}));
    RunFor(0.2);
    EXPECT_TRUE(level.board.goals().Placed.empty());
    RunUntilIdle();
    EXPECT_EQ(level.board.Text(), Normalized({"Wy B"}));
    EXPECT_EQ(level.board.goals().Placed, (std::vector<std::string>{"goal_yarn_ball_tied"}));
}

TEST_F(BlockerTouchFlowTest, AYarnBallBrokenBesideAMatchSpreadsYarnAroundIt) {
    Level level({"A  A  A",
                 "Wy B  B",
                 "A  A  A"});
    const std::vector<MatchedCell> matched{level.Take(1, 0), level.Take(1, 1), level.Take(1, 2)};
    level.Start(level.flow.HandleMatch(matched, matched));
    RunUntilIdle();
    EXPECT_EQ(level.board.Text(), Normalized({"AY .  A",
                                              ".  .Y B",
                                              "AY .  A"}));
    EXPECT_EQ(level.board.goals().Count("goal_yarn"), 3);
    EXPECT_EQ(level.board.goals().Count("goal_yarn_ball"), 1);
}

// A delivered item blocker completes its goal exactly once,
// also when its item is gone before the delivery is handled.
TEST_F(BlockerTouchFlowTest, ADeliveredItemBlockerIsCreditedOnceItsStepsAreShownOrItsItemIsGone) {
    Level level({"Ak A"});
    const ItemHandle cake = level.board.ItemAt(0, 0);
    FieldItem& item = *level.board.board().Item(cake);
    const ItemBlocker blocker = *item.Blocker;
    item.Path.Steps.push_back({});
    level.board.board().GetField().TryGetWayCell({0, 0})->TakeItem();
    level.Start(level.flow.HandleDelivered(blocker, cake));
    RunFor(0.5);
    EXPECT_TRUE(level.board.goals().Placed.empty()) << "its exit step is still shown";
    item.Path.Clear();
    RunFor(0.1);
    EXPECT_EQ(level.board.goals().Placed, (std::vector<std::string>{"item_cake"}));
    level.board.board().Items().Destroy(cake);
    level.Start(level.flow.HandleDelivered(blocker, cake));
    RunUntilIdle();
    EXPECT_EQ(level.board.goals().Count("item_cake"), 1);

    const ItemHandle gone = level.board.ItemAt(1, 0);
    level.board.board().Items().Destroy(level.board.board().GetField().TryGetWayCell({1, 0})->TakeItem());
    level.Start(level.flow.HandleDelivered(blocker, gone));
    EXPECT_EQ(level.board.goals().Count("item_cake"), 2) << "a gone item is credited at once";
}

TEST_F(BlockerTouchFlowTest, ADeliveryWhoseStepsAreNeverShownIsCreditedAfterALoggedTimeout) {
    Level level({"Ak"});
    const ItemHandle cake = level.board.ItemAt(0, 0);
    FieldItem& item = *level.board.board().Item(cake);
    item.Path.Steps.push_back({});
    level.Start(level.flow.HandleDelivered(*item.Blocker, cake));
    RunUntilIdle();
    EXPECT_EQ(level.board.goals().Count("item_cake"), 1);
    EXPECT_EQ(ErrorsLogged("still moving"), 1u);
}

// Candy hidden under a closed lid shows in the step the lid is hit; the
// lid's next layer is the open chest, which its last candy unlocks.
TEST_F(BlockerTouchFlowTest, HittingTheLidShowsTheCandyAtOnce) {
    Level level({".   .",
                 ".QP ."});
    const auto candy = [&] { return level.board.blockers().Get(level.board.blockers().StackAt({0, 0})[1]); };
    EXPECT_FALSE(candy()->Visible);
    level.Impact({{0, 0}});
    EXPECT_TRUE(level.board.blockers().Get(level.board.TopHandle(0, 0))->Visible);
    RunUntilIdle();
    EXPECT_EQ(level.board.Text(), Normalized({".   .",
                                              ".PH ."}));
    level.Impact({{0, 0}});
    RunUntilIdle();
    EXPECT_EQ(level.board.Text(), Normalized({". .",
                                              ". ."}))
        << "the last candy unlocks the open chest";
    EXPECT_EQ(level.board.goals().Placed,
              (std::vector<std::string>{"cell_chest_closed", "goal_candy", "cell_chest"}));
}

// The level's goals see a delivered cake and a broken bubble
// each once, counter and visible count alike, so the level can finish.
TEST_F(BlockerTouchFlowTest, DeliveredAndBrokenItemBlockersCompleteTheLevelsGoals) {
    BlockerBoard board({"Ak Au"});
    Velmoran::State::LevelInfo level;
    for (const char* id : {"item_cake", "goal_bubble"}) {
        Velmoran::State::BreakAnomalyGoalInfo goal;
        goal.AnomalyId = id;
        goal.Count = 1;
        level.CommonGoals.BreakAnomalies.push_back(goal);
    }
    LevelGoals goals(level);
    LevelGoalsCredit credit(goals, board.blockers());
    Host& host = Engine::GameObject::Create("Level")->AddComponent<Host>();
    YarnSpreading spreading(board.blockers(), credit);
    BlockerTouchFlow flow(host, board.blockers(), spreading, credit);

    const ItemHandle cake = board.ItemAt(0, 0);
    const ItemBlocker cakeBlocker = *board.board().Item(cake)->Blocker;
    board.board().GetField().TryGetWayCell({0, 0})->TakeItem();
    board.board().Items().Destroy(cake);  // gone before its delivery is handled
    host.StartRoutine(flow.HandleDelivered(cakeBlocker, cake));
    host.StartRoutine(flow.HandleDelivered(cakeBlocker, cake));
    host.StartRoutine(flow.HandleTouch({1, 0}, board.ItemAt(1, 0)));
    RunUntilIdle();
    for (const GoalSlot& slot : goals.Slots()) {
        EXPECT_EQ(slot.Counter, 0) << slot.GoalId;
        EXPECT_EQ(slot.VisibleCount, 0) << slot.GoalId;
    }
    EXPECT_TRUE(goals.IsAchieved());
}

// A broken layer leaves the item its definition names in its cell when the
// cell is empty; a cell holding an item already gets nothing, with an error.
TEST_F(BlockerTouchFlowTest, ABrokenLayerLeavesItsItemOnlyInAnEmptyCell) {
    Level level({".J AJ"});
    level.board.common().Anomalies.Find("cell_jelly")->SpawnItemId = "B";
    level.Start(level.flow.HandleTouch(level.board.TopHandle(0, 0)));
    level.Start(level.flow.HandleTouch(level.board.TopHandle(1, 0)));
    RunUntilIdle();
    EXPECT_EQ(level.board.Text(), Normalized({"B A"}));
    EXPECT_EQ(ErrorsLogged("Can't spawn item at"), 1u);
}

// Every kind's break ends by the timing profile, so no touch,
// event or move waits for ever on a break animation; every broken item
// blocker is credited exactly once.
TEST_F(BlockerTouchFlowTest, EveryKindsBreakEndsWithinItsProfileLength) {
    for (const char kind : std::string("I2XCJLDYBHQRP")) {
        SCOPED_TRACE(std::string(1, kind));
        Level level({"A  A A",
                     "A  A A",
                     std::string(".") + kind + " A A"});
        const CellBlockerHandle blocker = level.board.TopHandle(0, 0);
        const std::string goal = level.board.blockers().Get(blocker)->GoalId();
        const Engine::RoutineHandle touch = level.Start(level.flow.HandleTouch(blocker));
        RunFor(1.0);
        EXPECT_FALSE(touch.IsRunning());
        EXPECT_EQ(level.board.blockers().Get(blocker), nullptr);
        EXPECT_EQ(level.board.goals().Count(goal), 1);
    }
    for (const char kind : std::string("uyzkan")) {
        SCOPED_TRACE(std::string(1, kind));
        Level level({std::string("A") + kind + " A"});
        const ItemHandle item = level.board.ItemAt(0, 0);
        const FieldItem& carrier = *level.board.board().Item(item);
        const std::string goal = level.board.blockers().ItemTemplate(*carrier.Blocker)->GoalId;
        const Engine::RoutineHandle touch = level.Start(level.flow.HandleTouch({0, 0}, item));
        RunFor(1.0);
        EXPECT_FALSE(touch.IsRunning());
        EXPECT_EQ(level.board.goals().Count(goal), 1);
    }
}

}  // namespace
}  // namespace Testing
