/*
 * Checks the set of cells that a move has already impacted. Positions go in through
 * CacheImpactedPositions, RemoveFrom filters a later region against them, Contains answers for one
 * cell and Clear empties the set. A cached position can mark more cells than itself, as with ice
 * beside a cleared item or a closed chest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/rules/powerups/ImpactedCells.h"
#include "tests/support/match/PowerupBoard.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

TEST(ImpactedCellsTest, ALaterImpactOfTheMoveSkipsWhatAnEarlierOneReached) {
    PowerupBoard b({"A B C D",
                    "B C D A",
                    "C D A B"});
    ImpactRegion first;
    AddPowerupExplosionRegion(b.board().GetField(), {0, 1}, PowerupKind::ROCKET_H, first);
    b.impacted().CacheImpactedPositions(first);
    std::vector<PositionInfo> second;
    AddPowerupExplosionRegion(b.board().GetField(), {1, 0}, PowerupKind::ROCKET_V, second);
    // The first rocket took row 1 and the second takes column 1. They cross at (1, 1), which drops
    // out, leaving (1, 0) and (1, 2) for the second.
    b.impacted().RemoveFrom(second);
    EXPECT_EQ(b.Marked(second), (Grid{".x..",
                                      "....",
                                      ".x.."}));
    b.impacted().Clear();
    EXPECT_FALSE(b.impacted().Contains({0, 1}));
}

TEST(ImpactedCellsTest, AClearNextToIceAndAnyCellOfAClosedChestCountAsImpacted) {
    // The chest's closed lid covers the 2 x 2 square at its anchor (1, 0).
    PowerupBoard b({"A  .I A  B",
                    "B  .  .  C",
                    "C  .HQ . D"});
    const std::vector<PositionInfo> hit = {{0, 2}, {1, 0}};
    b.impacted().CacheImpactedPositions(hit);
    std::vector<PositionInfo> marked;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 3; ++row)
            if (b.impacted().Contains({col, row})) marked.push_back({col, row});
    // The clear of A at (0, 2) reaches the ice beside it; the lid's hit marks all its cells.
    EXPECT_EQ(b.Marked(marked), (Grid{"xx..",
                                      ".xx.",
                                      ".xx."}));
}

}  // namespace
}  // namespace Testing
