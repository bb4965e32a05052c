#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/rules/blockers/BlockerHits.h"
#include "tests/support/match/BlockerBoard.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;
using Names = std::vector<std::string>;

class BlockerHitsTest : public EngineTest {
protected:
    // The move loop takes a matched or cleared item off its cell; the item
    // lives on until its flight is over.
    static ClearedItem Take(BlockerBoard& b, int col, int row) {
        WayCell* cell = b.board().GetField().TryGetWayCell({col, row});
        return {{col, row}, cell->TakeItem()};
    }
    // A match cell whose item stays (a blocker there absorbs the match).
    static MatchedCell Stays(int col, int row) { return {{col, row}, {}}; }

    static Names Touched(BlockerBoard& b, const TouchSelection& s) {
        Names names;
        for (CellBlockerHandle h : s.Cells) {
            const CellBlocker& c = *b.blockers().Get(h);
            names.push_back(c.Id() + "@" + std::to_string(c.Pos.Col) + "," + std::to_string(c.Pos.Row));
        }
        for (const ItemTouch& t : s.Items) {
            const FieldItem* item = b.board().Items().Get(t.Item);
            names.push_back(b.blockers().ItemBlockerName(*item->Blocker) + "@" + std::to_string(t.Pos.Col) + "," +
                            std::to_string(t.Pos.Row));
        }
        return names;
    }
};

// A chain absorbs the match on its cell: it is touched, its item stays, and
// that cell hits no neighbour; the ends of the match hit the box beside them.
TEST_F(BlockerHitsTest, AMatchTouchesWhatItsCellsAndItsNeighboursAllow) {
    BlockerBoard b({"B  BJ B  B",
                    "A  AC A  .X"});
    BlockerHits hits(b.blockers());
    const std::vector<MatchedCell> matched{Take(b, 0, 0), Stays(1, 0), Take(b, 2, 0)};
    const std::vector<ClearedItem> cleared{matched[0], matched[2]};
    EXPECT_EQ(Touched(b, hits.SelectForMatch(matched, cleared)), (Names{"cell_chain@1,0", "cell_box@3,0"}));
}

TEST_F(BlockerHitsTest, AMatchOfPlainCellsTouchesNothing) {
    BlockerBoard b({"B B B B B",
                    "B A A A B"});
    BlockerHits hits(b.blockers());
    const std::vector<MatchedCell> matched{Take(b, 1, 0), Take(b, 2, 0), Take(b, 3, 0)};
    EXPECT_TRUE(hits.SelectForMatch(matched, matched).Empty());
}

// Ice is hit by a neighbouring clear, a box only by a neighbouring match; a
// lamp's impact counts as a match.
TEST_F(BlockerHitsTest, NeighboursOfAClearedCellAreHitOnlyByWhatCountsAsAMatch) {
    struct Case {
        bool matched;
        Names touched;
    } cases[] = {{false, {"cell_ice@0,0"}}, {true, {"cell_ice@0,0", "cell_box@2,0"}}};
    for (const Case& c : cases) {
        BlockerBoard b({".I A .X"});
        BlockerHits hits(b.blockers());
        const std::vector<ClearedItem> cleared{Take(b, 1, 0)};
        const PositionInfo region[] = {{1, 0}};
        EXPECT_EQ(Touched(b, hits.SelectForExplosion(region, cleared, c.matched)), c.touched);
    }
    BlockerBoard b({".I A .X"});
    BlockerHits hits(b.blockers());
    const std::vector<MatchedCell> matched{Take(b, 1, 0)};
    EXPECT_EQ(Touched(b, hits.SelectForMatch(matched, matched)), (Names{"cell_ice@0,0", "cell_box@2,0"}));
}

// Two candy layers of 2x2 at one anchor: a match beside one of their cells
// touches the upper layer; beside two, the layer beneath at the second.
TEST_F(BlockerHitsTest, ALayerTouchedAtOneCellIsPassedOverAtItsOthers) {
    const Grid board{"B   . A",
                     "B   . A",
                     ".   . A",
                     ".SP . B"};
    BlockerBoard b(board);
    BlockerHits hits(b.blockers());
    const std::vector<MatchedCell> matched{Take(b, 2, 1), Take(b, 2, 2), Take(b, 2, 3)};
    EXPECT_EQ(Touched(b, hits.SelectForMatch(matched, matched)), (Names{"cell_candy2@0,0"}));
}

TEST_F(BlockerHitsTest, AMatchAlongTwoCellsOfALayeredBlockerTouchesTheLayerBeneathAtTheSecond) {
    BlockerBoard b({"A   A  A",
                    ".   .  B",
                    ".SP .  B"});
    BlockerHits hits(b.blockers());
    const std::vector<MatchedCell> matched{Take(b, 0, 2), Take(b, 1, 2), Take(b, 2, 2)};
    EXPECT_EQ(Touched(b, hits.SelectForMatch(matched, matched)), (Names{"cell_candy2@0,0", "cell_candy1@0,0"}));
}

// A consumer of explosions lies over what it covers: touched once, nothing
// beneath it at any of its cells.
TEST_F(BlockerHitsTest, AConsumerOfFourCellsInsideAnImpactIsTouchedOnceAndShieldsWhatLiesBeneath) {
    BlockerBoard b({".   .",
                    ".QP ."});
    BlockerHits hits(b.blockers());
    const PositionInfo region[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    EXPECT_EQ(Touched(b, hits.SelectForExplosion(region, {}, false)), (Names{"cell_chest_closed@0,0"}));
}

// Which hits break the item blockers: the bubble its own match, the yarn ball
// a match beside it, the tied ball only an impact; an item blocker above the
// cell blocker of its cell is touched instead of it, and a cleared item's
// blocker breaks whatever its flags.
TEST_F(BlockerHitsTest, ItemBlockersBreakByTheirOwnHits) {
    {
        BlockerBoard b({"Au  Au  AuJ Bu",
                        "By  Bz  C   C"});
        BlockerHits hits(b.blockers());
        const std::vector<MatchedCell> matched{Take(b, 0, 1), Take(b, 1, 1), Take(b, 2, 1)};
        EXPECT_EQ(Touched(b, hits.SelectForMatch(matched, matched)),
                  (Names{"item_bubble@0,1", "item_bubble@1,1", "item_bubble@2,1", "item_yarn_ball@0,0"}));
    }
    BlockerBoard b({"Bz Ak"});
    BlockerHits hits(b.blockers());
    const PositionInfo region[] = {{0, 0}, {1, 0}};
    const std::vector<ClearedItem> cleared{Take(b, 1, 0)};
    EXPECT_EQ(Touched(b, hits.SelectForExplosion(region, cleared, false)),
              (Names{"item_yarn_ball_tied@0,0", "item_cake@1,0"}));
}

// Each kind against an impact on its cell, a clear beside it and a match
// beside it: which touch it (the bear and the open chest only by unlocking,
// yarn by nothing).
TEST_F(BlockerHitsTest, EachKindIsTouchedByItsOwnHits) {
    struct Case {
        char kind;
        bool impact, nearClear, nearMatch;
    } cases[] = {
        {'I', true, true, true},    {'X', true, false, true},  {'C', true, false, false}, {'J', true, false, false},
        {'L', true, false, false},  {'D', true, false, false}, {'Y', false, false, false}, {'B', false, false, false},
        {'H', false, false, false}, {'Q', true, false, true},  {'R', true, false, false}, {'P', true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.kind));
        // A blocker of 2x2 covers column 1 too; the hits then come from column 2.
        const bool big = std::string("HQRP").find(c.kind) != std::string::npos;
        const int next = big ? 2 : 1;
        const std::string under = big ? "." : "B";
        const Grid grid{"B " + under + " B B",
                        (big ? std::string(". ") : std::string("B ")) + under + " B B",
                        std::string(big ? "." : "A") + c.kind + " " + under + " B B"};
        const bool holdsItem = !big && std::string("CJLDYB").find(c.kind) != std::string::npos;
        const PositionInfo at[] = {{0, 0}};
        const PositionInfo beside[] = {{next, 0}};
        {
            BlockerBoard b(grid);
            BlockerHits hits(b.blockers());
            std::vector<ClearedItem> cleared;
            if (holdsItem) cleared.push_back(Take(b, 0, 0));
            EXPECT_EQ(hits.SelectForExplosion(at, cleared, false).Cells.size(), c.impact ? 1u : 0u);
        }
        {
            BlockerBoard b(grid);
            BlockerHits hits(b.blockers());
            const std::vector<ClearedItem> cleared{Take(b, next, 0)};
            EXPECT_EQ(hits.SelectForExplosion(beside, cleared, false).Cells.size(), c.nearClear ? 1u : 0u);
        }
        BlockerBoard b(grid);
        BlockerHits hits(b.blockers());
        const std::vector<MatchedCell> matched{Take(b, next, 0), Take(b, next, 1), Take(b, next, 2)};
        EXPECT_EQ(hits.SelectForMatch(matched, matched).Cells.size(), c.nearMatch ? 1u : 0u);
    }
}

}  // namespace
}  // namespace Testing
