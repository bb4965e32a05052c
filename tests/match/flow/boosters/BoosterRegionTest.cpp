/*
 * Compares the cells each booster hits with an exact list, so their order counts as much as their
 * choice. One parameterised test runs all the RegionCase rows, whose rectangles clip the region at
 * the edges of the current sublevel. A booster that has no region must raise an error instead of
 * giving an empty list.
 */
#include "match/flow/boosters/BoosterRegion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Velmoran::Game::Match::CalcBoosterImpactRegion;
using Velmoran::Game::Match::IntRect;
using Velmoran::State::BoosterName;
using Velmoran::State::Common::PositionInfo;
using Positions = std::vector<PositionInfo>;

// A rect holds its left column, bottom row, width and height: {0, 9, 9, 9} covers columns 0 to 8
// and rows 9 to 17.
struct RegionCase {
    std::string name;
    BoosterName booster;
    PositionInfo cell;
    IntRect rect;
    Positions expected;
    // GoogleTest finds this friend through the argument's type and prints the name instead of raw
    // bytes.
    friend void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }
};

// Every row of the 9 x 9 rectangle's row 4, then column 2 without the crossing.
Positions WandOnNineByNine() {
    // The row gives 9 cells and the column 8 more, as {2, 4} is already in the row: 17 in all,
    // none twice.
    Positions region;
    for (int col = 0; col < 9; ++col) region.push_back({col, 4});
    for (int row = 0; row < 9; ++row)
        if (row != 4) region.push_back({2, row});
    return region;
}

class BoosterRegionTest : public ::testing::TestWithParam<RegionCase> {};

// The region starts with a cell outside the rectangles, so the call must replace the old contents;
// appending would leave {99, 99} in front and fail.
TEST_P(BoosterRegionTest, HitsItsPositionsInOrderWithinTheCurrentRectangle) {
    const RegionCase& c = GetParam();
    Positions region = {{99, 99}};  // left over from an earlier use
    CalcBoosterImpactRegion(c.booster, c.cell, c.rect, region);
    EXPECT_EQ(region, c.expected);
}

const IntRect kNine{0, 0, 9, 9};
// The second sublevel of a 9 x 18 frame.
const IntRect kUpper{0, 9, 9, 9};

// The hat covers 3 x 3 cells around its own. At {0, 9} in the upper sublevel, column -1 and row 8
// fall outside and 4 cells remain, even though row 8 exists in the whole frame.
INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterRegionTest,
    ::testing::Values(
        RegionCase{"PotionTheCellItself", BoosterName::WITCH_POTION, {4, 4}, kNine, {{4, 4}}},
        RegionCase{"HatColumnByColumnBottomToTop",
                   BoosterName::WITCH_HAT,
                   {4, 4},
                   kNine,
                   {{3, 3}, {3, 4}, {3, 5}, {4, 3}, {4, 4}, {4, 5}, {5, 3}, {5, 4}, {5, 5}}},
        RegionCase{"HatOnACornerKeepsFour", BoosterName::WITCH_HAT, {0, 0}, kNine, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        RegionCase{"HatOnAnEdgeKeepsSix",
                   BoosterName::WITCH_HAT,
                   {8, 4},
                   kNine,
                   {{7, 3}, {7, 4}, {7, 5}, {8, 3}, {8, 4}, {8, 5}}},
        RegionCase{"HatStaysInsideTheCurrentSublevel",
                   BoosterName::WITCH_HAT,
                   {0, 9},
                   kUpper,
                   {{0, 9}, {0, 10}, {1, 9}, {1, 10}}},
        RegionCase{"WandRowThenColumnSeventeenPositions", BoosterName::MAGIC_WAND, {2, 4}, kNine, WandOnNineByNine()},
        RegionCase{"WandSpansOnlyTheCurrentSublevel",
                   BoosterName::MAGIC_WAND,
                   {1, 10},
                   IntRect{0, 9, 3, 3},
                   {{0, 10}, {1, 10}, {2, 10}, {1, 9}, {1, 11}}}),
    [](const ::testing::TestParamInfo<RegionCase>& info) { return info.param.name; });

// TIME_BACK has the value 3, which ends the expected message. The call must throw before it
// reaches FAIL, and the full text is compared.
TEST(BoosterRegion, ABoosterWithoutARegionIsAnError) {
    Positions region;
    try {
        CalcBoosterImpactRegion(BoosterName::TIME_BACK, {1, 1}, kNine, region);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "CalcBoosterImpactRegion invalid BoosterName 3");
    }
}

}  // namespace
