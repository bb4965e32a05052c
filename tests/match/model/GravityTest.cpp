#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/model/Gravity.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::Grid;
using Testing::TestBoard;
using Velmoran::State::StartFieldItemInfo;
using Velmoran::State::Common::PositionInfo;

class GravityTest : public Testing::EngineTest {
protected:
    static void Refill(TestBoard& test, RefillInputs inputs = {}) {
        test.board().GetGravity().SpawnAndApplyGravity(test.ids(), inputs);
    }
    static const FieldItem& ItemAt(TestBoard& test, int col, int row) {
        const FieldItem* item = test.board().TryGetItemAt({col, row});
        EXPECT_NE(item, nullptr) << col << ", " << row;
        return *item;
    }
    static std::vector<StartFieldItemInfo> Queue(PositionInfo pos, const std::string& ids) {
        std::vector<StartFieldItemInfo> queue;
        for (char c : ids) queue.push_back({pos, Testing::ItemName(c)});
        return queue;
    }
};

// The lowest item falls all the way in the first sweep, each item above it
// one sweep later, so their start delays rise one staircase step apiece.
TEST_F(GravityTest, AStackOverAGapUnrollsFromTheBottom) {
    TestBoard test({.shape = {"A", "B", ".", ".", "C"}, .noSpawns = true});
    Refill(test);
    EXPECT_EQ(test.Text(), (Grid{".", ".", "A", "B", "C"}));
    EXPECT_FLOAT_EQ(ItemAt(test, 0, 1).Path.StartDelay, 0.0f);
    EXPECT_FLOAT_EQ(ItemAt(test, 0, 2).Path.StartDelay, 0.04f);
    EXPECT_EQ(ItemAt(test, 0, 1).Path.Steps.size(), 2u);
    EXPECT_EQ(ItemAt(test, 0, 0).Path.Steps.size(), 0u);
    EXPECT_FLOAT_EQ(test.board().GetGravity().StartFlyDelay(), 0.0f);
}

TEST_F(GravityTest, AnEmptyColumnFillsFromItsSpawnOneItemBehindTheOther) {
    Velmoran::State::StartupItemsInfo layout;
    layout.Spawn = Queue({0, 2}, "ABC");
    TestBoard test({.shape = {".", ".", "."}, .layout = layout});
    Refill(test);
    EXPECT_EQ(test.Text(), (Grid{"C", "B", "A"}));
    for (int row = 0; row < 3; ++row) {
        const ItemPath& path = ItemAt(test, 0, row).Path;
        EXPECT_EQ(path.DelayPoints, row);
        EXPECT_FLOAT_EQ(path.StartDelay, 0.04f * static_cast<float>(row));
        ASSERT_FALSE(path.Steps.empty());
        EXPECT_EQ(path.Steps.front(), (PathStep{PathStepKind::Spawn, {0, 3}, {0, 2}}));
    }
    test.board().ResetSpawnCounters();
    EXPECT_EQ(test.board().GetField().Spawns()[0].SpawnedAtMoveCount, 0);
}

TEST_F(GravityTest, APortalPassesItsItemStraightToItsExit) {
    Velmoran::State::StartupItemsInfo layout;
    layout.Spawn = Queue({0, 3}, "AB");
    TestBoard test({.shape = {".", "#", ".", "."}, .portals = {{{0, 3}, {0, 1}}}, .spawnIds = {"C"}, .layout = layout});
    Refill(test);
    EXPECT_EQ(test.Text(), (Grid{"C", "#", "B", "A"}));
    EXPECT_EQ(ItemAt(test, 0, 0).Path.Steps, (std::vector<PathStep>{{PathStepKind::Spawn, {0, 4}, {0, 3}},
                                                                    {PathStepKind::Portal, {0, 3}, {0, 1}},
                                                                    {PathStepKind::Fall, {0, 1}, {0, 0}}}));
}

// A blocked item slides first to the side a quarter turn counter-clockwise
// from its gravity: down-right, up-left, right-up, left-down.
TEST_F(GravityTest, DiagonalSlidesPreferTheSideNextToGravity) {
    struct Case {
        const char* gravity;
        Grid before, after;
    };
    const Case cases[] = {
        {"v", {"...", ".A.", ".B."}, {"...", "...", ".BA"}},
        {"^", {".B.", ".A.", "..."}, {"AB.", "...", "..."}},
        {">", {"...", ".AB", "..."}, {"..A", "..B", "..."}},
        {"<", {"...", "BA.", "..."}, {"...", "B..", "A.."}},
    };
    for (const Case& c : cases) {
        const std::string row(3, c.gravity[0]);
        TestBoard test({.shape = c.before, .gravity = {row, row, row}, .noSpawns = true});
        Refill(test);
        EXPECT_EQ(test.Text(), c.after) << c.gravity;
    }
}

// Without the guard these items would move for ever: where the left column
// falls down and the right one up, each cell's diagonal is the other; a
// portal at the bottom leads back to the top of its own column.
TEST_F(GravityTest, AnItemNeverComesBackToACellItLeft) {
    struct Case {
        Grid before, gravity;
        std::vector<std::pair<PositionInfo, PositionInfo>> portals;
        Grid after;
    };
    const Case cases[] = {
        {{"AC", "B."}, {"v^", "v^"}, {}, {".C", "BA"}},
        {{".", ".", "A"}, {}, {{{0, 0}, {0, 2}}}, {".", "A", "."}},
    };
    for (const Case& c : cases) {
        TestBoard test({.shape = c.before, .gravity = c.gravity, .noSpawns = true, .portals = c.portals});
        Refill(test);
        EXPECT_EQ(test.Text(), c.after) << c.before.size();
    }
}

TEST_F(GravityTest, DeliveryItemsLeaveThroughExitsAndAreNotSpawnedNearThem) {
    TestBoard test({.shape = {".", ".", "K"}, .spawnIds = {"A", "K"}});
    Refill(test);
    // Every landing cell is at most two steps from the exit, so no cake comes.
    EXPECT_EQ(test.Text(), (Grid{"A", "A", "A"}));
    const auto& delivered = test.board().GetGravity().DeliveredItems();
    ASSERT_EQ(delivered.size(), 1u);
    const FieldItem* cake = test.board().Item(delivered.front());
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(cake->Path.Steps.back(), (PathStep{PathStepKind::Delivery, {0, 0}, {0, -1}}));
}

TEST_F(GravityTest, SpawnChoiceKeepsDeliveryItemsThreeStepsFromAnExit) {
    for (int filled = 0; filled < 4; ++filled) {
        Grid column(5, ".");
        for (int row = 0; row < filled; ++row) column[static_cast<std::size_t>(4 - row)] = "A";
        TestBoard test({.shape = column, .spawnIds = {"K"}});
        std::vector<int> counts;
        test.board().CalcCurrentItemsAndAnomaliesCount(counts);
        const IdIndex id = test.ids().SpawnItemId({0, 4}, counts, false);
        EXPECT_EQ(id == test.Id("K"), filled == 3) << filled << " items below";
    }
}

// A one-time count holds for the items on the board as each spawn pass
// begins: those spawned in earlier passes count, one that left through an
// exit no longer does (the cake K is handed out again once it can land three
// steps from the exit).
TEST_F(GravityTest, OneTimeCountsFollowTheBoardFromPassToPass) {
    const auto spawn = [](const char* id, int oneTime) {
        Velmoran::State::ItemSpawnInfo info;
        info.Id = id;
        info.OneTimeCount = oneTime;
        return info;
    };
    struct Case {
        Grid before;
        std::vector<Velmoran::State::ItemSpawnInfo> table;
        Grid after;
    };
    const Case cases[] = {
        {{".", ".", ".", "A"}, {spawn("A", 2), spawn("B", -1)}, {"B", "B", "A", "A"}},
        {{".", ".", ".", ".", "K"}, {spawn("A", -1), spawn("K", 1)}, {"A", "K", "A", "A", "A"}},
    };
    for (const Case& c : cases) {
        TestBoard test({.shape = c.before, .spawnTable = c.table});
        Refill(test);
        EXPECT_EQ(test.Text(), c.after) << c.before.size();
    }
}

// With every goal complete the luck turns against matches: a colour that
// would land beside two of its own in a row is never chosen. The two A fall
// in this refill before the first spawn lands beside them, and the second
// spawn may not repeat the first's colour.
TEST_F(GravityTest, TheSpawnChoiceSeesTheItemsWhereThisRefillMovedThem) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        TestBoard test({.shape = {"AA.", "..."}, .spawns = {{2, 1}}, .spawnIds = {"A", "B"}, .seed = seed});
        Refill(test, {.GoalsProgress = 1.0f});
        EXPECT_EQ(test.Text(), (Grid{"..A", "AAB"})) << seed;
    }
}

// With sublevels, a fall path may lead on from the current room into a cell
// that no sublevel covers; the refill keeps to the current cells instead.
TEST_F(GravityTest, TheRefillKeepsToTheCurrentSublevel) {
    const Velmoran::State::SublevelInfo top = Testing::Sublevel(0, 2, 1, 2);
    const Velmoran::State::SublevelInfo bottom = Testing::Sublevel(0, 0, 1, 1);
    TestBoard test({.shape = {".", "B", ".", "C"}, .sublevels = {top, bottom}, .seed = 3});
    const Field& field = test.board().GetField();
    EXPECT_EQ(field.CurFallOrder().size(), 2u);
    Refill(test);
    EXPECT_EQ(test.Text()[2], ".");
    EXPECT_EQ(test.Text()[1], "B");
    EXPECT_NE(test.Text()[0], ".");
}

TEST_F(GravityTest, LandingPredictionAndExitDistance) {
    TestBoard test({.shape = {"...", ".A.", "#.."}, .noSpawns = true});
    Gravity& gravity = test.board().GetGravity();
    EXPECT_EQ(gravity.FindFallFinalPos({0, 2}), (PositionInfo{0, 1}));  // (0, 0) is a hole
    EXPECT_EQ(gravity.CalcDirectDistToDestination({1, 0}), 0);
    EXPECT_EQ(gravity.CalcDirectDistToDestination({2, 2}), 2);
    EXPECT_EQ(gravity.CalcDirectDistToDestination({0, 2}), std::nullopt);  // falls off into the hole
}

}  // namespace
