/*
 * Checks how the item paths recorded by gravity are played. Each test builds a board, lets gravity
 * record the ways, then hands them to a callback and compares the duration returned. Gravity has
 * to run first, because playing uses up its records: the steps and the delivered list are empty
 * afterwards, while LastPathLength keeps the length of the way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/model/ItemMotion.h"
#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::TestBoard;

class ItemMotionTest : public Testing::EngineTest {};

// Three items spawned into an empty column: each path has three points
// (delay points included), 0.12 s a step, the last starting 0.08 s late.
TEST_F(ItemMotionTest, PlayingTheRecordedPathsTakesTheLongestOfThem) {
    Velmoran::State::StartupItemsInfo layout;
    for (const char* id : {"A", "B", "C"}) layout.Spawn.push_back({{0, 2}, id});
    TestBoard test({.shape = {".", ".", "."}, .layout = layout});
    Board& board = test.board();
    board.GetGravity().SpawnAndApplyGravity(test.ids(), {});

    std::vector<float> steps;
    const float duration =
        ItemMotion::PlayRecordedPaths(board, std::nullopt, [&](ItemHandle, const FieldItem&, float step) { steps.push_back(step); });
    // Three steps of 0.12 s make 0.36 s, and the latest start of 0.08 s brings the total to 0.44
    // s.
    EXPECT_FLOAT_EQ(duration, 0.44f);
    ASSERT_EQ(steps.size(), 3u);
    for (float step : steps) EXPECT_FLOAT_EQ(step, 0.12f);
    for (int row = 0; row < 3; ++row) {
        const FieldItem* item = board.TryGetItemAt({0, row});
        EXPECT_EQ(item->LastPathLength, 3);
        EXPECT_TRUE(item->Path.Steps.empty());
    }
    EXPECT_EQ(board.GetField().Spawns()[0].SpawnedAtMoveCount, 0);
    // Equal ways: the later cell of the list wins.
    const std::vector<int> cells{test.Cell(0, 0), test.Cell(0, 2), test.Cell(0, 1)};
    // All three ways have length 3, so only the list order decides: (0, 1) stands last and wins
    // over (0, 2), though it is lower on the board.
    EXPECT_EQ(ItemMotion::GetCellWithLandedItem(board, cells), test.Cell(0, 1));

    // Starting a move sets the lengths back to 0, so ways from before it no longer count in the
    // comparison.
    board.HandleMoveStart();
    EXPECT_EQ(board.TryGetItemAt({0, 0})->LastPathLength, 0);
}

TEST_F(ItemMotionTest, AForcedStepAndDeliveredItemsArePlayedToo) {
    TestBoard test({.shape = {"K"}, .noSpawns = true});
    Board& board = test.board();
    board.GetGravity().SpawnAndApplyGravity(test.ids(), {});
    int played = 0;
    // The path played is one step long, so the forced 0.5 s is also the whole duration.
    EXPECT_FLOAT_EQ(ItemMotion::PlayRecordedPaths(board, 0.5f, [&](ItemHandle, const FieldItem&, float) { ++played; }), 0.5f);
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(board.GetGravity().DeliveredItems().empty());
}

}  // namespace
