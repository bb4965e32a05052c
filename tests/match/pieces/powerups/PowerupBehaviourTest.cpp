/*
 * Drives single powerup behaviours against a view, without a board or running frames. Preparing
 * marks a behaviour activated, and playing its apply animation fixes where it explodes and returns
 * how long that takes, the same duration the view is told.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/model/Timings.h"
#include "match/pieces/powerups/PowerupBehaviour.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::Match;
using Velmoran::State::Common::PositionInfo;

struct CountingView final : IPowerupView {
    void PrepareToActivation(ItemHandle) override { ++prepared; }
    void PlayApplyAnim(ItemHandle, PowerupKind, PositionInfo, std::span<const PositionInfo>, float d) override {
        durations.push_back(d);
    }
    int prepared = 0;
    std::vector<float> durations;
};

TEST(PowerupBehaviourTest, IsPreparedOnceAndTellsTheViewHowLongItsApplyRuns) {
    const Timings timings;
    const PowerupTimings powerupTimings(timings);
    CountingView view;
    PowerupBehaviour bomb({1, 1}, PowerupKind::BOMB, powerupTimings, view);
    bomb.PrepareToActivation();
    // The second call must not reach the view again, so prepared stays at 1.
    bomb.PrepareToActivation();
    EXPECT_TRUE(bomb.IsActivated());
    EXPECT_EQ(view.prepared, 1);
    // The position passed here replaces the constructor's {1, 1} as the explosion point.
    EXPECT_FLOAT_EQ(bomb.PlayApplyAnim({2, 3}, {}), 0.2f);
    EXPECT_EQ(bomb.ExplodePos(), PositionInfo(2, 3));
    EXPECT_EQ(view.durations, (std::vector{0.2f}));
}

// A bat lands on its region's first position, or on its own cell without
// one; a lamp's rays take 1.5 s whatever their count.
TEST(PowerupBehaviourTest, ABatLandsOnItsTargetOrItsOwnCellAndALampTakesItsFullLength) {
    const Timings timings;
    const PowerupTimings powerupTimings(timings);
    IPowerupView view;
    PowerupBehaviour bat({1, 1}, PowerupKind::BAT, powerupTimings, view);
    const std::vector<PositionInfo> far = {{0, 30}, {1, 1}};
    EXPECT_FLOAT_EQ(bat.PlayApplyAnim({0, 0}, far), 2.5f);
    EXPECT_EQ(bat.ExplodePos(), PositionInfo(0, 30));
    EXPECT_FLOAT_EQ(bat.FlyDuration(), 2.5f);
    // The fallback cell is the one given to this call, {4, 4}, not the {1, 1} of construction, and
    // it also replaces the earlier target {0, 30}. With no distance to fly the bat still takes
    // 0.75 s.
    EXPECT_FLOAT_EQ(bat.PlayApplyAnim({4, 4}, {}), 0.75f);
    EXPECT_EQ(bat.ExplodePos(), PositionInfo(4, 4));

    PowerupBehaviour lamp({2, 1}, PowerupKind::LAMP, powerupTimings, view);
    const std::vector<PositionInfo> many(20, PositionInfo{3, 3});
    EXPECT_FLOAT_EQ(lamp.PlayApplyAnim({0, 0}, many), 1.5f);
    EXPECT_FLOAT_EQ(lamp.PlayApplyAnim({0, 0}, {}), 1.5f);
}

}  // namespace
}  // namespace Testing
