/*
 * Asks small hand-drawn boards the questions that the match logic puts to them: which swaps fire
 * powerups, what is counted, how far a delivery item has come, who carries a blocker and what a
 * stale handle finds. Each shape lists its rows from the top, while positions count rows from the
 * bottom. Some queries take a position and others the index of a cell, which test.Cell provides.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "tests/support/match/TestBoard.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmoran::Game::Match;
using Testing::TestBoard;

class BoardQueriesTest : public Testing::EngineTest {};

TEST_F(BoardQueriesTest, PowerupSwapsNeedAFreePowerupAndAPlaceForIt) {
    struct Case {
        const char* board;  // one row: the cell `one`, then `two`
        bool single, combo;
    };
    // Order matters: "bA" fires the bomb but "Ab" does not, as the powerup has to be in the first
    // cell. A lamp needs an item to swap with, so "l." fails where "b." passes. Two powerups count
    // as a combo only, never as a single.
    const Case cases[] = {
        {"b.", true, false}, {"h.", true, false}, {"t.", true, false}, {"l.", false, false},
        {"lA", true, false}, {"bA", true, false}, {"bh", false, true}, {"Ab", false, false},
    };
    for (const Case& c : cases) {
        TestBoard test({.shape = {c.board}, .noSpawns = true});
        const Board& board = test.board();
        EXPECT_EQ(board.CanActivateSinglePowerupBySwap(0, 1), c.single) << c.board;
        EXPECT_EQ(board.CanActivatePowerupsCompoBySwap(0, 1), c.combo) << c.board;
        EXPECT_EQ(board.CanActivatePowerupBySwap(0, 1), c.single || c.combo) << c.board;
    }
}

TEST_F(BoardQueriesTest, PowerupsAndLimitedItemsAreCountedAndNeverPlacedOn) {
    // Upper row b, A, N and lower row h, l, B: three free powerups, two plain items with a spawn
    // weight and one without.
    TestBoard test({.shape = {"bAN", "hlB"}, .noSpawns = true, .spawnIds = {"A", "B"}});
    const Board& board = test.board();
    EXPECT_TRUE(board.HasNonBlockedPowerup());
    EXPECT_EQ(board.CountNonBlockedPowerups(), 3);
    std::vector<PowerupKind> kinds;
    board.SelectCurPowerupsKinds(kinds);
    EXPECT_EQ(kinds, (std::vector<PowerupKind>{PowerupKind::BOMB, PowerupKind::ROCKET_H, PowerupKind::LAMP}));
    EXPECT_TRUE(board.CanPlacePowerupAt(test.Cell(1, 1)));
    EXPECT_FALSE(board.CanPlacePowerupAt(test.Cell(2, 1)));  // N has no spawn weight: limited
    EXPECT_FALSE(board.CanPlacePowerupAt(test.Cell(0, 1)));
    EXPECT_FALSE(board.ContainsMatchableItem(test.Cell(0, 1)));
    EXPECT_TRUE(board.IsTouchableByPowerup({1, 1}));
    // A position off the board is answered with false, not with an error.
    EXPECT_FALSE(board.IsTouchableByPowerup({5, 5}));

    std::vector<int> counts;
    // The query sizes the empty vector itself and indexes it by item id, with powerups counted
    // beside the plain items.
    board.CalcCurrentItemsAndAnomaliesCount(counts);
    EXPECT_EQ(counts[static_cast<std::size_t>(test.Id("A"))], 1);
    EXPECT_EQ(counts[static_cast<std::size_t>(test.Id("bomb"))], 1);
}

// A column of five, spawn on top, exit at the bottom: the walk is five cells long.
TEST_F(BoardQueriesTest, DeliverySharesFollowTheWayFromSpawnToExit) {
    TestBoard test({.shape = {".", ".", "K", ".", "K"}});
    std::vector<std::pair<ItemHandle, float>> shares;
    test.board().CalcDeliveryPercentage(shares);
    ASSERT_EQ(shares.size(), 1u);  // the cake on the exit cell itself gets none
    EXPECT_EQ(shares.front().first, test.board().ItemHandleAt({0, 2}));
    // The upper cake is at row 2 and the spawn at row 4, so it has come 2 cells of the 5: 2 / 5 =
    // 0.4.
    EXPECT_FLOAT_EQ(shares.front().second, 0.4f);
}

TEST_F(BoardQueriesTest, AnItemCarriesOneBlockerAtATime) {
    TestBoard test({.shape = {"KA"}, .noSpawns = true});
    Board& board = test.board();
    FieldItem& cake = *board.ItemInCell(test.Cell(0, 0));
    ASSERT_TRUE(cake.Blocker.has_value());  // the cake's own, from its kind
    EXPECT_FALSE(cake.CanMatch());
    EXPECT_FALSE(board.CanAttachItemAnomaly(test.Cell(0, 0)));
    try {
        cake.AttachItemBlocker(*cake.Blocker, "item_cake");
        // Reached only if the call above did not throw.
        ADD_FAILURE() << "a second blocker was attached";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "AttachItemAnomaly: Field item already contains anomaly item_cake");
    }
    // Detaching hands the blocker over to the caller and frees the item to match. A second call
    // finds none and returns an empty optional.
    const std::optional<ItemBlocker> detached = cake.DetachItemBlocker();
    ASSERT_TRUE(detached.has_value());
    EXPECT_TRUE(cake.CanMatch());
    EXPECT_FALSE(cake.DetachItemBlocker().has_value());
    EXPECT_TRUE(board.CanAttachItemAnomaly(test.Cell(1, 0)));
}

TEST_F(BoardQueriesTest, ADestroyedItemCountsAsNone) {
    TestBoard test({.shape = {"AB"}, .noSpawns = true});
    Board& board = test.board();
    const ItemHandle a = board.ItemHandleAt({0, 0});
    board.Items().Destroy(a);
    EXPECT_EQ(board.TryGetItemAt({0, 0}), nullptr);
    EXPECT_EQ(board.FindWayCellWithItem(a), -1);
    // The freed slot is used again at once, so both handles share an Index. A handle must
    // therefore be resolved through the board, and never compared by Index alone, to tell whether
    // its item still lives.
    const ItemHandle reused = board.CreateItem(test.Id("C"));
    EXPECT_EQ(reused.Index, a.Index);
    EXPECT_EQ(board.Item(a), nullptr);  // the slot's new item is not the old one
}

}  // namespace
