#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "tests/match/flow/LevelFixture.h"

namespace FlowTesting {
namespace {

using ::testing::Contains;
using ::testing::Not;

class LevelStartTest : public LevelTest {};

struct BannerCase {
    int pressAtFrame;  // -1: none
    double startsAfter;
};

class StartupBannerTest : public LevelTest, public ::testing::WithParamInterface<BannerCase> {};

// The goals banner holds the start for its whole length, unless a press
// ends it: then the level starts in the frame after the press (the scene
// starts a frame or two into the test's frames).
TEST_P(StartupBannerTest, APressDuringTheGoalsBannerCutsItShort) {
    const BannerCase c = GetParam();
    startupBanner = true;
    onStartFrame = [&](int frame) {
        if (frame == c.pressAtFrame) Engine::Input::QueueKeyEvent(Engine::Input::KeyCode::S, true);
        if (frame == c.pressAtFrame + 1) Engine::Input::QueueKeyEvent(Engine::Input::KeyCode::S, false);
    };
    Start(OneMatchAway);

    EXPECT_NEAR(Since("level scene starts", "level started"), c.startsAfter, 3.0 / 60);
}

// 4.75 s of banner after the start's two frames; or up to the press.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutAPress, StartupBannerTest,
                         ::testing::Values(BannerCase{-1, 2.0 / 60 + 4.75}, BannerCase{30, 30.0 / 60}));

// A tutorial's step panel open over the level holds its start until it closes.
TEST_F(LevelStartTest, TheStartWaitsWhileATutorialPanelIsOpen) {
    tutorial->open = true;
    Start(OneMatchAway);
    EXPECT_THAT(startLines, Not(Contains("level started")));
    EXPECT_FALSE(starter().IsWaitingForMove());

    tutorial->open = false;
    Frames(1);

    EXPECT_THAT(Happenings(), Contains("level started"));
    EXPECT_TRUE(starter().IsWaitingForMove());
}

}  // namespace
}  // namespace FlowTesting
