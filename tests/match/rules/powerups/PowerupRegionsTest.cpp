/*
 * Checks which cells each powerup and combo reaches, drawing the result as text over the board's
 * shape. ShapeField turns such a drawing into a Field, the region functions fill an ImpactRegion,
 * and MarkedOn draws that region back for comparison. Drawings read from the top row down, while
 * positions count rows from the bottom. In the marked drawings an x is a reached cell and an
 * exclamation mark a reached hole.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "match/model/PowerupCombo.h"
#include "match/rules/powerups/PowerupRegions.h"
#include "tests/support/match/PowerupBoard.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

// A field of the shape (rows top first, # holes), with optional sublevels.
struct ShapeField {
    // The shape must have at least one row, and each row must be as long as the first, whose
    // length sets the column count. The parameters share the members' names and are moved from in
    // the initialiser list, so the body has to read the members through this.
    explicit ShapeField(Grid shape, std::vector<Velmoran::State::SublevelInfo> sublevels = {})
        : shape(std::move(shape)), sublevels(std::move(sublevels)) {
        info.Id = "regions";
        info.Rows = static_cast<int>(this->shape.size());
        info.Cols = static_cast<int>(this->shape.front().size());
        for (int r = 0; r < info.Rows; ++r)
            for (int col = 0; col < info.Cols; ++col)
                if (this->shape[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)] != '#') {
                    Velmoran::State::CellInfo cell;
                    // Flips the row order: in a drawing of three rows, text row 0 becomes board
                    // row 2 and text row 2 becomes row 0.
                    cell.Pos = {col, info.Rows - 1 - r};
                    info.Cells.push_back(cell);
                }
        // Built last, because the field takes the cells and the size from info, which is complete
        // only after the loop.
        field = std::make_unique<Field>(info, this->sublevels);
    }
    Grid shape;
    std::vector<Velmoran::State::SublevelInfo> sublevels;
    Velmoran::State::LevelFieldInfo info;
    std::unique_ptr<Field> field;
};

Velmoran::State::SublevelInfo Sublevel(int col, int row, int width, int height) {
    Velmoran::State::SublevelInfo sublevel;
    sublevel.Pos = {col, row};
    sublevel.Width = width;
    sublevel.Height = height;
    return sublevel;
}

const Grid Open7 = {".......", ".......", ".......", ".......", ".......", ".......", "......."};

// Combines the two steps that give the final region: the powerup's full shape first, then the cut
// to the current sublevel. A bomb's full shape is 5 x 5 without its corners, 21 cells; centred on
// column 0 it loses two columns and keeps 5 + 5 + 3 = 13.
ImpactRegion Impact(const Field& field, PositionInfo center, PowerupKind kind) {
    ImpactRegion region;
    AddPowerupExplosionRegion(field, center, kind, region);
    ClipToCurrentRect(field, region);
    return region;
}

// The name is printed when a case fails. The centre counts rows from the bottom, so {0, 0} is the
// lower left corner of the drawing.
struct RegionCase {
    const char* name;
    Grid shape;
    PositionInfo center;
    PowerupKind kind;
    Grid marked;
};

TEST(PowerupRegionsTest, BombsAndRocketsAtEdgesAndHoles) {
    const RegionCase cases[] = {
        {"bomb in the middle", Open7, {3, 3}, PowerupKind::BOMB,
         {".......", "..xxx..", ".xxxxx.", ".xxxxx.", ".xxxxx.", "..xxx..", "......."}},
        {"bomb on the left column keeps 13", Open7, {0, 3}, PowerupKind::BOMB,
         {".......", "xx.....", "xxx....", "xxx....", "xxx....", "xx.....", "......."}},
        {"bomb in a corner keeps 8", Open7, {0, 0}, PowerupKind::BOMB,
         {".......", ".......", ".......", ".......", "xx.....", "xxx....", "xxx...."}},
        {"holes stay in a bomb's region", {".......", "...#...", "..#.#..", "...#...", "......."}, {3, 2},
         PowerupKind::BOMB, {"..xxx..", ".xx!xx.", ".x!x!x.", ".xx!xx.", "..xxx.."}},
        {"rocket_h clears its row through a hole", {".....", "..#..", "....."}, {0, 1}, PowerupKind::ROCKET_H,
         {".....", "xx!xx", "....."}},
        {"rocket_v clears its column", {".....", ".....", "....."}, {4, 0}, PowerupKind::ROCKET_V,
         {"....x", "....x", "....x"}},
    };
    for (const RegionCase& c : cases) {
        ShapeField f(c.shape);
        const ImpactRegion region = Impact(*f.field, c.center, c.kind);
        EXPECT_EQ(MarkedOn(c.shape, region), c.marked) << c.name;
    }
}

TEST(PowerupRegionsTest, ARocketSpansOnlyTheCurrentSublevel) {
    // Two 3 x 3 sublevels, one above the other; the lower one is current.
    ShapeField f({"...", "...", "...", "...", "...", "..."}, {Sublevel(0, 0, 3, 3), Sublevel(0, 3, 3, 3)});
    const ImpactRegion region = Impact(*f.field, {1, 1}, PowerupKind::ROCKET_V);
    // Compared as a list, so the order counts too: the rocket's cells come from the bottom row up.
    EXPECT_EQ(region, (ImpactRegion{{1, 0}, {1, 1}, {1, 2}}));
    // Centred on the top row of the lower sublevel, the bomb would also reach rows 3 and 4. Those
    // belong to the upper sublevel and are cut, leaving the nine cells of the current one.
    EXPECT_EQ(MarkedOn(f.shape, Impact(*f.field, {1, 2}, PowerupKind::BOMB)),
              (Grid{"...", "...", "...", "xxx", "xxx", "xxx"}));
}

TEST(PowerupRegionsTest, ABatTakesOffFromItsCellAndItsNeighbours) {
    ShapeField f({"...", ".#.", "..."});
    ImpactRegion region;
    GetPowerupEarlyImpactRegion(*f.field, {0, 2}, PowerupKind::BAT, region);
    EXPECT_EQ(region, (ImpactRegion{{0, 2}, {0, 1}, {1, 2}}));  // own, down, right: up and left lie outside
    EXPECT_EQ(MarkedOn(f.shape, region), (Grid{"xx.", "x#.", "..."}));
    // The region still holds the bat's three cells here. Finding it empty afterwards shows that
    // the call replaces the old contents and that a bomb has no early impact.
    GetPowerupEarlyImpactRegion(*f.field, {1, 0}, PowerupKind::BOMB, region);
    EXPECT_TRUE(region.empty());
}

TEST(PowerupRegionsTest, ComboRegions) {
    const Grid open9(9, ".........");
    ShapeField f(open9);
    ImpactRegion region;
    CalcComboExplosionRegion(*f.field, {4, 4}, ComboKindOf(PowerupKind::ROCKET_H, PowerupKind::ROCKET_V), region);
    EXPECT_EQ(MarkedOn(open9, region), (Grid{"....x....", "....x....", "....x....", "....x....", "xxxxxxxxx",
                                              "....x....", "....x....", "....x....", "....x...."}));
    EXPECT_EQ(ComboKindOf(PowerupKind::ROCKET_H, PowerupKind::ROCKET_H), PowerupsComboKind::ROCKET_ROCKET);

    // Three rows and three columns through the centre are hit. From column 0 one of the three
    // columns falls off the board, so two remain.
    CalcComboExplosionRegion(*f.field, {0, 4}, PowerupsComboKind::BOMB_ROCKET, region);
    EXPECT_EQ(MarkedOn(open9, region), (Grid{"xx.......", "xx.......", "xx.......", "xxxxxxxxx", "xxxxxxxxx",
                                              "xxxxxxxxx", "xx.......", "xx.......", "xx......."}));

    CalcComboExplosionRegion(*f.field, {4, 4}, PowerupsComboKind::BOMB_BOMB, region);
    // A 7 x 7 square has 49 cells, and three are missing at each corner: 49 - 12 = 37. The exact
    // count also shows that nothing stays from the previous combo in the reused region.
    EXPECT_EQ(region.size(), 37u);
    EXPECT_EQ(MarkedOn(open9, region), (Grid{".........", "...xxx...", "..xxxxx..", ".xxxxxxx.", ".xxxxxxx.",
                                              ".xxxxxxx.", "..xxxxx..", "...xxx...", "........."}));
}

TEST(PowerupRegionsTest, KindsWithoutARegionAreProgrammingErrors) {
    ShapeField f(Open7);
    ImpactRegion region;
    // A bat has no fixed explosion shape, so asking for one throws instead of returning an empty
    // region that would hide the mistake.
    EXPECT_THROW(AddPowerupExplosionRegion(*f.field, {1, 1}, PowerupKind::BAT, region), std::logic_error);
    EXPECT_THROW(CalcComboExplosionRegion(*f.field, {1, 1}, PowerupsComboKind::LAMP_BAT, region), std::logic_error);
}

TEST(PowerupRegionsTest, ChainDelaysGrowWithTheFartherAxis) {
    EXPECT_FLOAT_EQ(BombsAndRocketsChainDelay(1, 0), 0.44f);
    // The sign of an offset does not matter and the axes are not added: (-2, 2) counts as two
    // steps. Each step adds 0.04 s, from 0.44 s at one step to 0.52 s at three.
    EXPECT_FLOAT_EQ(BombsAndRocketsChainDelay(-2, 2), 0.48f);
    EXPECT_FLOAT_EQ(BombsAndRocketsChainDelay(3, 1), 0.52f);
}

}  // namespace
}  // namespace Testing
