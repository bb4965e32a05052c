/*
 * Checks the animation paths and number helpers against points worked out by hand. The arc and
 * spiral tests ask for a number of steps and look at the first, middle and last points of the
 * result, which holds one point more than the steps. Where a result is random, the test checks its
 * length or range instead of exact values.
 */
#include "presentation/helpers/AnimHelper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Vec3;
using Tovask::Helpers::AnimHelper;

class AnimHelperTest : public EngineTest {};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(AnimHelperTest, AnArcBulgesLeftOfTheFlightByMagnitudeTimesItsLength) {
    // Twelve steps give 13 points, so index 6 is the middle. Flying along +x, left is +y, and the
    // bulge there is 0.15 * 10 = 1.5.
    auto path = AnimHelper::ArcPath({0, 0, 0}, {10, 0, 0}, 12, 0.15f);
    ASSERT_EQ(path.size(), 13u);
    ExpectNear(path[0], {0, 0, 0});
    ExpectNear(path[6], {5, 0.15f * 10, 0});
    ExpectNear(path[12], {10, 0, 0});
    // Zero steps still yield one point, not an empty path.
    EXPECT_EQ(AnimHelper::ArcPath({0, 0, 0}, {1, 1, 0}, 0, 1).size(), 1u);
}

TEST_F(AnimHelperTest, AGoldPathHasFourPointsFromStartToEnd) {
    // Repeated because the second point may lie at any distance from 10 to 20 from the start.
    for (int i = 0; i < 20; ++i) {
        auto path = AnimHelper::GoldPath({1, 2, 0}, {50, 60, 0}, 10, 20);
        ASSERT_EQ(path.size(), 4u);
        ExpectNear(path[0], {1, 2, 0});
        ExpectNear(path[3], {50, 60, 0});
        const float r = (path[1] - path[0]).Length();
        EXPECT_GE(r, 10 - 1e-3);
        EXPECT_LE(r, 20 + 1e-3);
    }
}

TEST_F(AnimHelperTest, ASpiralEndsOnTheTargetAndFallsBackToACycloidWhenAlreadyThere) {
    auto linear = [](float t) { return t; };
    // With linear easing, step 4 of 8 is halfway, so the radius has shrunk from 10 to 5.
    auto spiral = AnimHelper::SpiralPath({10, 0, 0}, {0, 0, 0}, 8, linear, linear, 3.14159f, false);
    ASSERT_EQ(spiral.size(), 9u);
    ExpectNear(spiral[0], {10, 0, 0});
    EXPECT_NEAR(spiral[4].Length(), 5, 1e-3);  // half the way done
    ExpectNear(spiral[8], {0, 0, 0});

    // A start 0.04 away counts as already there, so the path begins on the target itself.
    auto near = AnimHelper::SpiralPath({0.04f, 0, 0}, {0, 0, 0}, 8, linear, linear, 1, false);
    ASSERT_EQ(near.size(), 9u);
    ExpectNear(near[0], {0, 0, 0});
    EXPECT_NEAR(near[4].Length(), 1, 1e-4);  // the cycloid's widest swing
}

TEST_F(AnimHelperTest, FitRangeMapsOneRangeOntoAnother) {
    EXPECT_FLOAT_EQ(AnimHelper::FitRange(5, 0, 10, 100, 200), 150);
    EXPECT_NEAR(AnimHelper::RandomRadialVector(3).Length(), 3, 1e-4);
}

}  // namespace
}  // namespace Testing
