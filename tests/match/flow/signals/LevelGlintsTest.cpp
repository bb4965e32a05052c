#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "presentation/ui/GlintActivator.h"
#include "tests/match/flow/LevelFixture.h"

namespace FlowTesting {
namespace {

const Grid OneMatchAway = {"CDECD",
                           "DEAED",
                           "AABCE",
                           "CDECD"};

class CountingGlint final : public Tovask::Helpers::GlintActivator {
public:
    void ShowGlint() override { ++shown; }
    int shown = 0;
};

class LevelGlintsTest : public LevelTest {};

// The shipped definitions repeat the glints every 5 s of idle time: the
// first 5 s after the level takes moves, then every 5 s; a move restarts
// the count once it is over.
TEST_F(LevelGlintsTest, GlintsShineEveryIntervalOfTheDefinitionsWhileTheBoardIsIdle) {
    Start(OneMatchAway, {{"A", 10}});
    // In the level's scene, under its starter.
    auto& glint = Engine::GameObject::Create("glint", &starter().Object())->AddComponent<CountingGlint>();
    Frames(295);
    EXPECT_EQ(glint.shown, 0);
    Frames(10);
    EXPECT_EQ(glint.shown, 1);
    Frames(300);
    EXPECT_EQ(glint.shown, 2);

    starter().HandleSwap(Cell(2, 1), Cell(2, 2));
    for (int frame = 0; frame < 600 && !starter().IsWaitingForMove(); ++frame) Frames(1);
    ASSERT_TRUE(starter().IsWaitingForMove()) << ::testing::PrintToString(Happenings());
    EXPECT_EQ(glint.shown, 2) << "none while the move runs";
    Frames(295);
    EXPECT_EQ(glint.shown, 2);
    Frames(10);
    EXPECT_EQ(glint.shown, 3);
}

}  // namespace
}  // namespace FlowTesting
