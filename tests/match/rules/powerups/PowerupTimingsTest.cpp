/*
 * Checks the delays between setting off a powerup and its effects, using a default Timings
 * profile. Durations that depend on the profile are asked of a PowerupTimings object, while
 * EventDelay and ChainDelay are static and need none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/rules/powerups/PowerupTimings.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

TEST(PowerupTimingsTest, EffectsLandAfterTheProfilesDurations) {
    const Timings profile;
    const PowerupTimings t(profile);
    const std::vector<PositionInfo> none;
    const std::vector<PositionInfo> far = {{20, 20}};
    const std::vector<PositionInfo> nine = {{0, 9}};
    EXPECT_FLOAT_EQ(t.ApplyDuration(PowerupKind::BOMB, {0, 0}, none), 0.2f);
    EXPECT_FLOAT_EQ(t.ApplyDuration(PowerupKind::ROCKET_V, {0, 0}, none), 0.2f);
    EXPECT_FLOAT_EQ(t.ApplyDuration(PowerupKind::LAMP, {0, 0}, far), 1.5f);
    // A bat flies at least 0.75 s (its own cell, three cells), at most 2.5 s.
    EXPECT_FLOAT_EQ(t.ApplyDuration(PowerupKind::BAT, {0, 0}, none), 0.75f);
    EXPECT_FLOAT_EQ(t.BatFlight({0, 0}, {3, 0}), 0.75f);
    // Nine cells lie between the two limits, so here the flight time really follows the distance,
    // unlike the cases around it.
    EXPECT_FLOAT_EQ(t.ApplyDuration(PowerupKind::BAT, {0, 0}, nine), 1.05f);
    EXPECT_FLOAT_EQ(t.ApplyDuration(PowerupKind::BAT, {0, 0}, far), 2.5f);
    EXPECT_FLOAT_EQ(PowerupTimings::EventDelay(0.2f), 0.1f);
    EXPECT_FLOAT_EQ(t.BatDeliver(1.0f), 0.75f);
    EXPECT_FLOAT_EQ(t.LampSpawn(1.5f), 1.0f);
}

TEST(PowerupTimingsTest, ChainedPowerupsGoOffByDistanceOrWithTheImpact) {
    EXPECT_FLOAT_EQ(PowerupTimings::ChainDelay(PowerupKind::BOMB, 0.2f, 1, 0), 0.44f);
    EXPECT_FLOAT_EQ(PowerupTimings::ChainDelay(PowerupKind::ROCKET_H, 0.2f, 2, -2), 0.48f);
    // Bats and lamps return the impact's own duration and ignore the offset, whereas bombs and
    // rockets ignore the duration and use the offset: two steps give 0.48 s.
    EXPECT_FLOAT_EQ(PowerupTimings::ChainDelay(PowerupKind::BAT, 1.1f, 5, 5), 1.1f);
    EXPECT_FLOAT_EQ(PowerupTimings::ChainDelay(PowerupKind::LAMP, 1.5f, 1, 1), 1.5f);
}

}  // namespace
}  // namespace Testing
