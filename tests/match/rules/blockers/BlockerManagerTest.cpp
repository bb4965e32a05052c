#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/rules/blockers/BreakPriority.h"
#include "tests/support/match/BlockerBoard.h"
#include "tests/core/logging/LoggingTest.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

class BlockerManagerTest : public LoggingTest {};

struct CellAnswers {
    const char* cell;
    bool match, contain, insert, fallTo, fallFrom, locker, consumeMatch, consumeExplosion, touchableByPowerup;
};

// The questions answered from a cell's stack: a cell without blockers lets
// everything happen; the definition's "can contain" forbids inserting and
// falling even where the kind would allow it.
TEST_F(BlockerManagerTest, AnswersTheBoardsQuestionsFromTheStack) {
    const CellAnswers cases[] = {
        // cell  match contain insert fallTo fallFrom locker cMatch cExpl touchP
        {"A", true, true, true, true, true, false, false, false, false},
        {"AC", true, true, false, true, false, false, true, true, true},   // chain: its item falls in, never out
        {"AJ", true, true, true, true, true, false, false, false, true},   // jelly floor
        {".X", false, false, false, false, false, true, false, true, true},  // box
        {".I", false, false, false, false, false, true, true, true, true},   // ice
        {"AY", true, true, true, true, true, false, false, false, false},  // yarn
    };
    for (const CellAnswers& c : cases) {
        BlockerBoard b({c.cell});
        const BlockerManager& m = b.blockers();
        const PositionInfo p{0, 0};
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(m.CanMatchAtPos(p), c.match);
        EXPECT_EQ(m.CanContainItemAtPos(p), c.contain);
        EXPECT_EQ(m.CanInsertAtPos(p), c.insert);
        EXPECT_EQ(m.CanFallToPos(p), c.fallTo);
        EXPECT_EQ(m.CanFallFromPos(p), c.fallFrom);
        EXPECT_EQ(m.HasCellLocker(p), c.locker);
        EXPECT_EQ(m.HasConsumeThisMatchAnomalyAt(p), c.consumeMatch);
        EXPECT_EQ(m.HasConsumeExplosionAnomalyAt(p), c.consumeExplosion);
        EXPECT_EQ(m.HasCellAnomalyTouchableByPowerupAt(p), c.touchableByPowerup);
    }
}

TEST_F(BlockerManagerTest, ADefinitionThatHoldsNoItemForbidsInsertAndFallWhateverTheKind) {
    BlockerBoard b({"AD"});
    EXPECT_TRUE(b.blockers().CanInsertAtPos({0, 0}));
    b.common().Anomalies.Find("cell_dirty")->CanContainItem = false;
    EXPECT_TRUE(b.blockers().CanMatchAtPos({0, 0}));
    EXPECT_FALSE(b.blockers().CanInsertAtPos({0, 0}));
    EXPECT_FALSE(b.blockers().CanFallToPos({0, 0}));
    EXPECT_FALSE(b.blockers().CanFallFromPos({0, 0}));
}

// Stacks by break order, whatever order the level lists them in; a cell
// whose last blocker broke answers like one that never had any.
TEST_F(BlockerManagerTest, StacksHighestBreakOrderFirstAndForgetsBrokenBlockers) {
    BlockerBoard b({"AJC A"});
    BlockerManager& m = b.blockers();
    ASSERT_EQ(m.StackAt({0, 0}).size(), 2u);
    EXPECT_EQ(m.Get(m.StackAt({0, 0})[0])->Id(), "cell_chain");
    EXPECT_EQ(m.Get(m.StackAt({0, 0})[1])->Id(), "cell_jelly");
    m.OnCellAnomalyBreak(b.TopHandle(0, 0));
    m.OnCellAnomalyBreak(b.TopHandle(0, 0));
    EXPECT_EQ(b.Text(), Normalized({"A A"}));
    EXPECT_TRUE(m.StackAt({0, 0}).empty());
    EXPECT_TRUE(m.CanInsertAtPos({0, 0}));
    EXPECT_FALSE(m.HasCellAnomalyAt({0, 0}, std::string("cell_chain")));
    EXPECT_FALSE(m.TryGetPrimaryCellAnomalyAt({0, 0}));
}

TEST_F(BlockerManagerTest, ABlockerOfFourCellsLiesAtEachAndBreaksOnceAtItsAnchor) {
    BlockerBoard b({".   . .",
                    ".H  . .",
                    ".   . ."});
    BlockerManager& m = b.blockers();
    EXPECT_EQ(b.heard().Spawned, (std::vector<std::string>{"cell_chest@" + PositionInfo{0, 1}.ToString()}));
    const CellBlockerHandle chest = b.TopHandle(0, 1);
    EXPECT_EQ(m.Get(chest)->Region, (std::vector<PositionInfo>{{0, 1}, {0, 2}, {1, 1}, {1, 2}}));
    for (const PositionInfo p : {PositionInfo{0, 1}, {0, 2}, {1, 1}, {1, 2}}) EXPECT_EQ(m.TryGetPrimaryCellAnomalyAt(p), chest);
    EXPECT_FALSE(m.TryGetPrimaryCellAnomalyAt({2, 1}));
    m.OnCellAnomalyBreak(chest);
    for (const PositionInfo p : {PositionInfo{0, 1}, {0, 2}, {1, 1}, {1, 2}}) EXPECT_TRUE(m.StackAt(p).empty());
    EXPECT_EQ(b.heard().Broken, (std::vector<std::string>{"cell_chest@" + PositionInfo{0, 1}.ToString()}));
}

// Ties go to the cell blocker; an item blocker above it wins.
TEST_F(BlockerManagerTest, ThePrimaryBlockerOfACellWeighsCellAndItemBlockerByBreakOrder) {
    const auto any = [](const auto&) { return true; };
    BlockerBoard b({"AuC AuJ Au A"});
    BlockerManager& m = b.blockers();
    EXPECT_TRUE(m.GetPrimaryAnomalyAt({0, 0}, any, any).Cell);  // chain above bubble
    EXPECT_NE(m.GetPrimaryAnomalyAt({1, 0}, any, any).Item, nullptr);  // jelly below it
    EXPECT_NE(m.GetPrimaryAnomalyAt({2, 0}, any, any).Item, nullptr);
    const PrimaryBlocker none = m.GetPrimaryAnomalyAt({3, 0}, any, any);
    EXPECT_FALSE(none.Cell);
    EXPECT_EQ(none.Item, nullptr);
}

TEST_F(BlockerManagerTest, ACellBlockerAndAnItemBlockerOfEqualOrderGoToTheCellBlocker) {
    BlockerBoard b({"AuJ"});
    const auto any = [](const auto&) { return true; };
    b.blockers().Get(b.TopHandle(0, 0))->BreakOrder = b.blockers().Priority().GetBreakOrder("item_bubble");
    EXPECT_TRUE(b.blockers().GetPrimaryAnomalyAt({0, 0}, any, any).Cell);
    b.blockers().Get(b.TopHandle(0, 0))->BreakOrder -= 1;
    EXPECT_NE(b.blockers().GetPrimaryAnomalyAt({0, 0}, any, any).Item, nullptr);
}

// A bear of two cells under two ice cells; the second ice is of two layers.
TEST_F(BlockerManagerTest, CountsLockedCellsWithTheReservedNextLayers) {
    BlockerBoard b({"AIB A2"});
    BlockerManager& m = b.blockers();
    const CellBlocker& bear = *m.Get(m.StackAt({0, 0})[1]);
    ASSERT_EQ(bear.Id(), "cell_bear_2x1");
    EXPECT_EQ(m.CalcLockedCellsCount(bear), 2);
    m.OnCellAnomalyBreak(b.TopHandle(0, 0));
    EXPECT_EQ(m.CalcLockedCellsCount(bear), 1);
    // The upper ice breaks and reserves its next layer: still locked.
    const CellBlockerHandle upper = b.TopHandle(1, 0);
    const Velmoran::State::AnomalyInfo& info = *m.Get(upper)->Info;
    m.OnCellAnomalyBreak(upper);
    m.AddFutureSpawnInfo({1, 0}, info);
    EXPECT_EQ(m.CalcLockedCellsCount(bear), 1);
    m.AddFutureSpawnInfo({1, 0}, info);
    m.RemoveFutureSpawnInfo({1, 0}, info);
    EXPECT_EQ(m.CalcLockedCellsCount(bear), 1) << "one of two reservations stays";
    m.RemoveFutureSpawnInfo({1, 0}, info);
    EXPECT_EQ(m.CalcLockedCellsCount(bear), 0);
    const IBlockerStorage::Unlockable unlockable = m.UnlockableAt(0);
    EXPECT_EQ(m.UnlockableCount(), 1);
    EXPECT_EQ(unlockable.RegionSize, 2);
    EXPECT_EQ(unlockable.LockedCount, 0);
}

TEST_F(BlockerManagerTest, AnItemIsUnlockedWhenNoItemLockerOfItsOrderOrHigherLiesThere) {
    BlockerBoard b({"Aa AaC AaJ"});
    BlockerManager& m = b.blockers();
    const auto itemAt = [&](int col) { return &*b.board().TryGetItemAt({col, 0})->Blocker; };
    EXPECT_TRUE(m.IsUnlocked({0, 0}, itemAt(0)));
    EXPECT_FALSE(m.IsUnlocked({1, 0}, itemAt(1)));
    EXPECT_TRUE(m.IsUnlocked({2, 0}, itemAt(2))) << "jelly locks no item";
}

// A blocker id without template or without definition is
// refused with an error naming it, and the level starts without it.
TEST_F(BlockerManagerTest, RefusesABlockerWithoutTemplateOrDefinitionAndStartsWithoutIt) {
    BlockerBoard b({"A A"});
    b.templates().Add(CellBlockerTemplate{"cell_undefined", CellBlockerKind::Box, "", "", 1, 1});
    std::vector<Velmoran::State::CellAnomalyInfo> level(3);
    level[0].Id = "cell_missing";
    level[0].Pos = {0, 0};
    level[1].Id = "cell_undefined";
    level[1].Pos = {0, 0};
    level[2].Id = "cell_ice";
    level[2].Pos = {1, 0};
    b.blockers().CreateCellAnomalies(level);
    EXPECT_EQ(ErrorsLogged("Can't create CellAnomaly with id='cell_missing'"), 1u);
    EXPECT_EQ(ErrorsLogged("Can't create CellAnomaly with id='cell_undefined': it has no definition"), 1u);
    EXPECT_EQ(b.Text(), Normalized({"A AI"}));
    EXPECT_TRUE(b.blockers().CanInsertAtPos({0, 0}));
}

TEST_F(BlockerManagerTest, BreakOrderSkipsEmptyAndRepeatedIds) {
    const std::vector<std::string> order{"a", "", "b", "a", "c"};
    const BreakPriority priority(order);
    EXPECT_EQ(priority.GetBreakOrder("a"), 0);
    EXPECT_EQ(priority.GetBreakOrder("b"), 1);
    EXPECT_EQ(priority.GetBreakOrder("c"), 2);
    EXPECT_EQ(priority.GetBreakOrder("d"), -1);
    EXPECT_EQ(ErrorsLogged("AnomaliesBreakPriority. Invalid or dublicated anomalyId found"), 2u);
}

// The candy inside a closed chest is hidden until its lid is hit; a candy
// made where the open chest lies shows at once, and candies made before
// the chest show when it arrives.
TEST_F(BlockerManagerTest, CandyShowsWhenItsLidIsHitOrItsChestIsThere) {
    BlockerBoard b({".    .",
                    ".QPH ."});
    BlockerManager& m = b.blockers();
    const auto candy = [&] {
        for (CellBlockerHandle h : m.StackAt({0, 0}))
            if (m.Get(h)->IsCandy()) return m.Get(h);
        return static_cast<CellBlocker*>(nullptr);
    };
    ASSERT_NE(candy(), nullptr);
    EXPECT_TRUE(candy()->Visible) << "the chest was listed beneath it";
    BlockerBoard hidden({".   .",
                         ".QP ."});
    const CellBlocker& inside = *hidden.blockers().Get(hidden.blockers().StackAt({0, 0})[1]);
    EXPECT_FALSE(inside.Visible);
    hidden.blockers().OnCellAnomalyTouched(*hidden.Top(0, 0));
    EXPECT_TRUE(inside.Visible);
    hidden.blockers().TryCreateCellAnomaly({0, 0}, "cell_candy2");
    EXPECT_FALSE(hidden.blockers().Get(hidden.blockers().StackAt({0, 0})[1])->Visible);
    hidden.blockers().TryCreateCellAnomaly({0, 0}, "cell_chest");
    for (CellBlockerHandle h : hidden.blockers().StackAt({0, 0}))
        EXPECT_TRUE(hidden.blockers().Get(h)->Visible);
}

// A touch of a candy shakes the open chest and the unbroken candies in it;
// the shade counts every candy still in the stack, the touched one too.
TEST_F(BlockerManagerTest, ATouchedCandyShakesItsChestAndTheOtherCandies) {
    BlockerBoard b({".     .",
                    ".TSPH ."});
    BlockerManager& m = b.blockers();
    CellBlocker& top = *b.Top(0, 0);
    ASSERT_EQ(top.Id(), "cell_candy3");
    top.IsBreaked = true;
    m.OnCellAnomalyTouched(top);
    EXPECT_EQ(b.heard().Touched, (std::vector<std::string>{"cell_candy3@" + PositionInfo{0, 0}.ToString()}));
    const CellBlocker& chest = *m.Get(m.StackAt({0, 0}).back());
    EXPECT_EQ(chest.Shakes, 1);
    EXPECT_FLOAT_EQ(chest.CandiesShade, 0.375f);
    EXPECT_EQ(top.Shakes, 0);
    EXPECT_EQ(m.Get(m.StackAt({0, 0})[1])->Shakes, 1);
    EXPECT_EQ(m.Get(m.StackAt({0, 0})[2])->Shakes, 1);
}

TEST_F(BlockerManagerTest, YarnKeepsItsFirstDelayAndALevelsOwnYarnStartsGrown) {
    BlockerBoard b({"AY A"});
    BlockerManager& m = b.blockers();
    EXPECT_TRUE(b.Top(0, 0)->Appeared);
    CellBlocker& spread = *m.Get(m.TryCreateCellAnomaly({1, 0}, "cell_yarn"));
    AnimateAppear(spread, 0.3f);
    AnimateAppear(spread, 0.1f);
    m.AdvanceAppearances(0.2f);
    EXPECT_FALSE(spread.Appeared);
    m.AdvanceAppearances(0.15f);
    EXPECT_TRUE(spread.Appeared);
}

TEST_F(BlockerManagerTest, AMissTapDeniesOnAChainOnlyWhileItIsNotBreaking) {
    BlockerBoard b({"AC"});
    b.blockers().PlayMissTapAnim({0, 0});
    EXPECT_EQ(b.Top(0, 0)->MissTaps, 1);
    b.Top(0, 0)->IsAnimPlaying = true;
    b.blockers().PlayMissTapAnim({0, 0});
    EXPECT_EQ(b.Top(0, 0)->MissTaps, 1);
}

}  // namespace
}  // namespace Testing
